/*
 * Holds the texts that the export command and the export dialog show. QT_TRANSLATE_NOOP only marks
 * a text for translation; the lookup happens where Tr() is called. A translation may move %1 and
 * %2 about but must keep their numbers, as the callers fill them in numeric order.
 */
#pragma once

#include <QtGlobal>

// The export command's words, UTF-8 for the terminal and shown through Tr(); %1, %2 stand
// for names and figures.
namespace export_words {

// Not marked for translation. %3 takes kQuestionsWritten already filled in, so a set of eight
// reads "a.txt -> a.xml (8 問)".
inline constexpr char kWritten[] = "%1 -> %2 (%3)";
inline constexpr char kQuestionsWritten[] = QT_TRANSLATE_NOOP("rendo", "%1 問");
inline constexpr char kUnknownFormat[] =
    QT_TRANSLATE_NOOP("rendo", "--export %1 は使えません。moodle か gift を指定してください");
inline constexpr char kNoFiles[] =
    QT_TRANSLATE_NOOP("rendo", "--export には問題ファイルを 1 つ以上指定してください");
inline constexpr char kNameTheOutput[] =
    QT_TRANSLATE_NOOP("rendo", "問題ファイルが 2 つ以上のときは -o で出力先を指定してください");
inline constexpr char kNotXml[] =
    QT_TRANSLATE_NOOP("rendo", "XML に書けない制御文字があります。書き出しません");
inline constexpr char kNothingWritten[] =
    QT_TRANSLATE_NOOP("rendo", "読めない問題集があるため、何も書き出しませんでした");
// "FILE:LINE: 問題 N を除きました: why"; the file holds "問題 N (L 行目) を除きました: why".
inline constexpr char kLeftOut[] = QT_TRANSLATE_NOOP("rendo", "問題 %1 を除きました: %2");
// The line number is a placeholder here, while on the terminal it stands in front of the message.
inline constexpr char kLeftOutInFile[] =
    QT_TRANSLATE_NOOP("rendo", "問題 %1 (%2 行目) を除きました: %3");

// File > エクスポート… in the window.
inline constexpr char kExportTitle[] = QT_TRANSLATE_NOOP("rendo", "エクスポート");
// QtFileDialogs compares the chosen filter with this exact text to tell the format, so it must
// differ from kGiftFilter.
inline constexpr char kMoodleFilter[] = "Moodle XML (*.xml)";
inline constexpr char kGiftFilter[] = "GIFT (*.gift.txt)";
inline constexpr char kNoSetToExport[] =
    QT_TRANSLATE_NOOP("rendo", "問題集が開かれていません。問題集を開いてから書き出してください");

// Why a question was left out.
inline constexpr char kNoBlank[] = QT_TRANSLATE_NOOP("rendo", "空欄 ' __' がありません");
// Two counts, blanks first: three blanks with two answers give 3 and 2.
inline constexpr char kBlankCount[] =
    QT_TRANSLATE_NOOP("rendo", "空欄が %1 個、答えが %2 個で、数が合いません");
inline constexpr char kTooFewChoices[] =
    QT_TRANSLATE_NOOP("rendo", "空欄 %1 の選択肢が 2 つ未満です (空の選択肢は数えません)");
// Here %1 says which blank is meant, not how many there are.
inline constexpr char kNoRightChoice[] =
    QT_TRANSLATE_NOOP("rendo", "空欄 %1 の答え %2 に当たる選択肢がありません");
inline constexpr char kListening[] =
    QT_TRANSLATE_NOOP("rendo", "聞きとり問題です。GIFT は選択肢の音を書けません");
// %1 is a count again, unlike in the two messages about choices above.
inline constexpr char kListeningBlanks[] = QT_TRANSLATE_NOOP(
    "rendo", "空欄が %1 個ある聞きとり問題です。書き出せるのは空欄 1 つの聞きとり問題だけです");
inline constexpr char kNoChoiceSound[] =
    QT_TRANSLATE_NOOP("rendo", "聞きとり問題の選択肢 %1 の音がありません");
inline constexpr char kGridPicture[] = QT_TRANSLATE_NOOP(
    "rendo", "絵のます目のある聞きとり問題ですが、ます目の位置を確かめられる BMP の絵がありません");
inline constexpr char kGridCell[] = QT_TRANSLATE_NOOP(
    "rendo", "絵のます目に選択肢 %1 のます目がないか、ます目が絵からはみ出しています");
inline constexpr char kSeveralBlanks[] =
    QT_TRANSLATE_NOOP("rendo", "空欄が %1 個あります。GIFT は空欄 1 つの問題だけを書けます");
inline constexpr char kFiles[] =
    QT_TRANSLATE_NOOP("rendo", "絵か音があります。GIFT はファイルを書けません");
inline constexpr char kFixedOrder[] =
    QT_TRANSLATE_NOOP("rendo", "選択肢の順が決まっています。GIFT は選択肢の順を保てません");

}  // namespace export_words
