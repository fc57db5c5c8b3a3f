#pragma once

#include <QtGlobal>

// The progress command's words, UTF-8 for the terminal and shown through Tr(); %1.. stand for names
// and figures.
namespace progress_words {

inline constexpr char kLine[] = QT_TRANSLATE_NOOP(
    "rendo", "%1: %2 問、解答済み %3 問、復習 %4 問、次回 %5、7 日間の初回正答率 %6");
inline constexpr char kDate[] = "%1-%2-%3";
inline constexpr char kRate[] = "%1% (%2/%3)";
inline constexpr char kNone[] = QT_TRANSLATE_NOOP("rendo", "なし");
inline constexpr char kCannotReadHistory[] = QT_TRANSLATE_NOOP("rendo", "%1: 学習記録を読めません");

}  // namespace progress_words
