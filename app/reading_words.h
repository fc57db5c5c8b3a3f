#pragma once

#include <QtGlobal>

// The words of readings from the dictionary, UTF-8 for the terminal and shown through Tr(); %1
// stands for a name or a reason.
namespace reading_words {

inline constexpr char kLegend[] =
    QT_TRANSLATE_NOOP("rendo", "薄い色の読みは辞書による推測です。間違っていることがあります");
inline constexpr char kItemWhyNot[] = QT_TRANSLATE_NOOP("rendo", "%1 (%2)");
inline constexpr char kDiffers[] = QT_TRANSLATE_NOOP("rendo", "%1 は、辞書では「%2」と読みます");
inline constexpr char kOneFile[] =
    QT_TRANSLATE_NOOP("rendo", "--suggest-readings には問題ファイルを 1 つ指定してください");
inline constexpr char kNoModule[] =
    QT_TRANSLATE_NOOP("rendo", "読みの辞書を使えません: 読みのモジュールがありません (%1)");
inline constexpr char kNoDictionary[] = QT_TRANSLATE_NOOP(
    "rendo", "読みの辞書を使えません: 辞書がありません (%1)。mecab-ipadic-utf8 を入れてください");
inline constexpr char kDamaged[] =
    QT_TRANSLATE_NOOP("rendo", "読みの辞書を使えません: %1 が壊れています");
inline constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("rendo", "読みの辞書を使えません: %1");

}  // namespace reading_words
