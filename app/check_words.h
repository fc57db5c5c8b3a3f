/*
 * Holds the checker's messages in Japanese, the source language, marked for translation but not
 * yet translated. Describe in app/check_command.cpp picks one by the finding's kind, passes it
 * through Tr() and puts the finding's values in. A message and the branch of Describe that fills
 * it therefore have to agree on how many places there are and what each one means.
 */
#pragma once

#include <QtGlobal>

#include "view/question_check.h"

// The question-file checker's words, UTF-8 for the terminal and shown through Tr(); %1,
// %2, %3 stand for a finding's figures and names.
namespace check_words {

inline const char* Message(Finding::Kind kind) {
  using Kind = Finding::Kind;
  // There is no default branch, so a compiler can warn when a new kind has no message; the empty
  // text after the switch serves a value outside the list.
  switch (kind) {
    case Kind::kUtf16:
      // The macro only marks the text for the translation tools and yields it unchanged. The text
      // is also the key its translation is found by, so rewording it here loses the translation
      // until that is updated too.
      return QT_TRANSLATE_NOOP(
          "rendo",
          "UTF-16 で保存されているため、問題ファイルとして読めません。UTF-8 か "
          "Shift-JIS (CP932) で保存してください");
    case Kind::kNotInCp932:
      return QT_TRANSLATE_NOOP("rendo", "%1は Shift-JIS で表せないため、このファイルは読めません");
    case Kind::kNotUtf8:
      // %1 is the finding's a, the position, and %2 its b, the byte. The "0x" is already in the
      // message, before the byte's value.
      return QT_TRANSLATE_NOOP(
          "rendo", "%1 バイト目 (0x%2) が UTF-8 として正しくないため、このファイルは読めません");
    case Kind::kNoStartMarker:
      return QT_TRANSLATE_NOOP(
          "rendo", "1 行目が \"<<## Top ##>>\" ではなく \"%1\" です。問題ファイルとして読めません");
    case Kind::kEmptyMediaPrefix:
      return QT_TRANSLATE_NOOP(
          "rendo",
          "3 行目 (絵と音のファイル名の前半) が空です。この問題集は開いても読み込まれません");
    case Kind::kNoEndMarker:
      return QT_TRANSLATE_NOOP(
          "rendo", "終わりの印 \"<<## End ##>>\" がありません。ファイルの終わりまで読みます");
    case Kind::kTooManyQuestions:
      return QT_TRANSLATE_NOOP("rendo",
                               "問題が 100 を超えています。この行から後は読み込まれません");
    case Kind::kTrailingText:
      return QT_TRANSLATE_NOOP(
          "rendo", "最後の答えの行の後に、選択肢の行のない文があります。問題として数えられません");
    case Kind::kNoBlank:
      return QT_TRANSLATE_NOOP(
          "rendo", "問題文に解答箇所 \" __\" (半角空白と半角アンダーバー 2 個) がありません");
    case Kind::kAnswerCount:
      // %1 is a, the number of answers, and %2 is b, the number of blanks; swapped, the sentence
      // would still read well but be wrong.
      return QT_TRANSLATE_NOOP("rendo", "答えが %1 個ありますが、解答箇所は %2 個です");
    case Kind::kAnswerOutOfRange:
      // The upper end of the range arrives in the finding's text, not as a number. With a = 2, b =
      // 7 and text "4", the message says that the 2nd answer, 7, is outside the choices 1 to 4.
      return QT_TRANSLATE_NOOP("rendo", "%1 番目の答え %2 は、選択肢の番号 1～%3 の外です");
    case Kind::kAnswersPastLimit:
      return QT_TRANSLATE_NOOP(
          "rendo", "答えは最初の 15 個だけが使われます。16 番目の解答箇所は埋められません");
    case Kind::kEmptyChoice:
      return QT_TRANSLATE_NOOP(
          "rendo", "空の選択肢があります (\"#\" が続いているか、行が \"#\" で終わっています)");
    case Kind::kTooManyChoices:
      // With 18 choices, buttons 1 to 15 hold one each and the 16th holds choices 16 to 18
      // together.
      return QT_TRANSLATE_NOOP("rendo",
                               "選択肢が %1 個あります。ボタンは 16 個までで、16 "
                               "番目のボタンに残りがまとめて入ります");
    case Kind::kTenByteLastChoice:
      return QT_TRANSLATE_NOOP("rendo",
                               "聞き取り問題の最後の選択肢 \"%1\" はちょうど 10 "
                               "バイトなので、絵のます目の指定として読まれます");
    case Kind::kBadGrid:
      return QT_TRANSLATE_NOOP(
          "rendo", "絵のます目の指定 \"%1\" に 0 の欄があります。ます目を押しても音は出ません");
    case Kind::kUnderscoresLeft:
      return QT_TRANSLATE_NOOP(
          "rendo", "解答箇所のアンダーバー %1 個のうち %2 個が、答えを入れた後も残ります");
    case Kind::kNulByte:
      return QT_TRANSLATE_NOOP(
          "rendo", "NUL バイト (0x00) があります。文字ではないため、正しく表示されません");
    case Kind::kReadingUnclosed:
      return QT_TRANSLATE_NOOP(
          "rendo",
          "ふりがなの \"《\" が同じ行の \"》\" で閉じられていません。そのまま表示されます");
    case Kind::kReadingEmpty:
      return QT_TRANSLATE_NOOP("rendo", "ふりがな \"《》\" が空です。そのまま表示されます");
    case Kind::kReadingWithoutBase:
      return QT_TRANSLATE_NOOP("rendo",
                               "ふりがなの前に \"｜\" も漢字もありません。そのまま表示されます");
    case Kind::kStrayReadingBar:
      return QT_TRANSLATE_NOOP(
          "rendo", "\"｜\" の後にふりがな \"《…》\" がありません。そのまま表示されます");
    case Kind::kLoneReadingClose:
      return QT_TRANSLATE_NOOP(
          "rendo", "\"》\" の前に、それを開く \"《\" がありません。そのまま表示されます");
    case Kind::kNestedReading:
      return QT_TRANSLATE_NOOP("rendo",
                               "ふりがな \"《…》\" の中に \"《\" があります。そのまま表示されます");
    case Kind::kReadingBarWithoutBase:
      return QT_TRANSLATE_NOOP("rendo",
                               "\"｜\" のすぐ後が \"《\" で、ふりがなを付ける文字がありません。"
                               "そのまま表示されます");
    case Kind::kBlankInReading:
      return QT_TRANSLATE_NOOP("rendo",
                               "ふりがなに解答箇所 \" __\" があります。"
                               "解答箇所が見えるよう、そのまま表示されます");
    case Kind::kMissingMedia:
      return QT_TRANSLATE_NOOP("rendo", "ファイル %1 がありません");
    case Kind::kMediaCase:
      // %1 is the name the question file asks for, %2 the one found in the folder.
      return QT_TRANSLATE_NOOP(
          "rendo", "ファイル %1 はありませんが、大文字と小文字だけが違う %2 があります");
    case Kind::kUndrawablePicture:
      return QT_TRANSLATE_NOOP("rendo", "絵のファイル %1 は表示できない BMP です");
    case Kind::kUnplayableSound:
      return QT_TRANSLATE_NOOP("rendo", "音のファイル %1 は再生できない WAV です");
    case Kind::kUndecodableMedia:
      return QT_TRANSLATE_NOOP("rendo", "ファイル %1 は壊れているか、読めない形式です");
    case Kind::kSkippedMedia:
      return QT_TRANSLATE_NOOP("rendo",
                               "ファイル %1 は壊れているか、読めない形式なので、%2 が使われます");
    case Kind::kHiddenMedia:
      // The order is the reverse of kSkippedMedia: here %1 is the file that is used and %2 the one
      // passed over, while there %1 is passed over and %2 used.
      return QT_TRANSLATE_NOOP("rendo", "%1 が使われます。%2 は使われません");
    case Kind::kNoPictureDescription:
      return QT_TRANSLATE_NOOP("rendo",
                               "絵 %1 の説明がありません。%2 に 1 行で書くと、画面を見ない学習者に"
                               "読み上げられます");
    case Kind::kMoreFindings:
      // Unlike most messages with a single place, this one is filled from the number a, not from
      // the finding's text, so it needs its own branch in Describe.
      return QT_TRANSLATE_NOOP("rendo",
                               "ほかに %1 件あります (この行から後の分は表示していません)");
  }
  return "";
}

// Put straight before a message with nothing between, so the blank at the end is part of the text
// and a translation has to bring its own spacing.
inline constexpr char kNote[] = QT_TRANSLATE_NOOP("rendo", "注意: ");
// With --verbose, for each file read: the encoding it was read in.
inline constexpr char kReadAs[] = QT_TRANSLATE_NOOP("rendo", "%1 として読みました");

}  // namespace check_words
