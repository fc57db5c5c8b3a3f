#pragma once

// The progress command's words, UTF-8 for the terminal; %1.. stand for names and figures.
namespace progress_words {

inline constexpr char kLine[] =
    "%1: %2 問、解答済み %3 問、復習 %4 問、次回 %5、7 日間の初回正答率 %6";
inline constexpr char kDate[] = "%1-%2-%3";
inline constexpr char kRate[] = "%1% (%2/%3)";
inline constexpr char kNone[] = "なし";
inline constexpr char kCannotReadHistory[] = "%1: 学習記録を読めません";

}  // namespace progress_words
