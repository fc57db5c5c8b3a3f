/*
 * Holds the message texts; kWritten alone is not marked for translation, and worksheet_command.cpp
 * prints it as it stands, so its line is the same in every language.
 */
#pragma once

#include <QtGlobal>

// The worksheet command's words, UTF-8 for the terminal and shown through Tr(); %1, %2
// stand for names and figures.
namespace worksheet_words {

inline constexpr char kWritten[] = "%1 -> %2 (%3 %4)";
inline constexpr char kOutputIsInput[] =
    QT_TRANSLATE_NOOP("rendo", "出力先 %1 は問題ファイルです。書き込みません");
inline constexpr char kOutputExists[] =
    QT_TRANSLATE_NOOP("rendo", "%1 はすでにあります。置き換えるときは --force を付けてください");
// %1 is the set that claimed the PDF first, not the PDF.
inline constexpr char kSameOutput[] = QT_TRANSLATE_NOOP("rendo", "%1 と同じ出力先です");
inline constexpr char kOneNameForOneFile[] = QT_TRANSLATE_NOOP(
    "rendo", "-o に PDF の名前を付けられるのは、問題ファイルが 1 つのときだけです");
inline constexpr char kNoFiles[] =
    QT_TRANSLATE_NOOP("rendo", "--worksheet には問題ファイルを 1 つ以上指定してください");
inline constexpr char kUnknownFurigana[] =
    QT_TRANSLATE_NOOP("rendo", "--furigana %1 は使えません。on か off を指定してください");
inline constexpr char kUnknownPaper[] =
    QT_TRANSLATE_NOOP("rendo", "用紙 %1 は使えません。a4 か letter を指定してください");
// The limits are part of the text, so changing them means changing it and its translations.
inline constexpr char kScaleOutOfRange[] = QT_TRANSLATE_NOOP(
    "rendo", "--scale %1 は使えません。100 から 300 までの百分率を指定してください");

}  // namespace worksheet_words
