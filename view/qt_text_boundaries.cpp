/*
 * Cuts a text into characters, words, sentences or lines and returns the piece a screen reader
 * stands on or one beside it. TextPiece has PieceStarts walk the text from its beginning, where
 * the helper for the boundary type gives the end of each piece, then looks the offset up in the
 * list of starts. No state is kept, so each call walks the whole text again. The helpers need an
 * index inside the text and return a larger one, which is what ends the walk.
 */
#include "view/qt_text_boundaries.h"

#include <algorithm>
#include <vector>

namespace {

// The kinds of character that a word of Japanese text runs over.
enum class Script { kKanji, kHiragana, kKatakana, kAlphanumeric, kSpace, kOther };

Script ScriptOf(QChar c) {
  const char16_t u = c.unicode();
  if (c.isSpace()) return Script::kSpace;
  // This test stands before the katakana one because 0x30F6 also lies in that range. Either half
  // of a surrogate pair counts as kanji.
  if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || c.isSurrogate() ||
      u == 0x3005 || u == 0x3006 || u == 0x30F6) {
    return Script::kKanji;  // 々 〆 ヶ with the ideographs
  }
  if (u >= 0x3041 && u <= 0x309F) return Script::kHiragana;
  if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF66 && u <= 0xFF9F)) return Script::kKatakana;
  if (c.isLetterOrNumber()) return Script::kAlphanumeric;
  return Script::kOther;
}

bool IsKana(Script script) { return script == Script::kHiragana || script == Script::kKatakana; }

constexpr char16_t kOpenReading = 0xFF08, kCloseReading = 0xFF09, kProlonged = 0x30FC;

// The offset after the character at i.
int NextCharacter(const QString& text, int i) {
  const int size = static_cast<int>(text.size());
  if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) ++i;
  ++i;
  while (i < size && text[i].isMark()) ++i;
  return i;
}

int NextWord(const QString& text, int i) {
  const int size = static_cast<int>(text.size());
  const Script script = ScriptOf(text[i]);
  i = NextCharacter(text, i);
  if (script != Script::kOther && script != Script::kSpace) {
    // The prolonged sound mark is katakana by its range, so a hiragana run needs the extra test to
    // stay whole.
    while (i < size && (ScriptOf(text[i]) == script || (IsKana(script) && text[i] == kProlonged))) {
      i = NextCharacter(text, i);
    }
  }
  if (script == Script::kKanji && i < size && text[i] == kOpenReading) {
    int close = i + 1;
    while (close < size && IsKana(ScriptOf(text[close]))) ++close;
    // In 漢字（かんじ）を the kanji end at 2 and close stops at 6, so the word ends at 7. Empty, unclosed
    // or non-kana parentheses stay outside it.
    if (close > i + 1 && close < size && text[close] == kCloseReading) i = close + 1;
  }
  while (i < size && text[i].isSpace() && text[i] != QLatin1Char('\n')) ++i;
  return i;
}

bool EndsSentence(QChar c) { return QStringLiteral("。！？.!?").contains(c); }

int NextSentence(const QString& text, int i) {
  const int size = static_cast<int>(text.size());
  while (i < size && text[i] != QLatin1Char('\n') && !EndsSentence(text[i])) ++i;
  while (i < size && EndsSentence(text[i])) ++i;
  while (i < size && (text[i].category() == QChar::Punctuation_Close ||
                      text[i].category() == QChar::Punctuation_FinalQuote)) {
    ++i;
  }
  while (i < size && text[i].isSpace()) ++i;
  return i;
}

int NextLine(const QString& text, int i) {
  const qsizetype newline = text.indexOf(QLatin1Char('\n'), i);
  return newline < 0 ? static_cast<int>(text.size()) : static_cast<int>(newline) + 1;
}

// Where each piece starts, and the text's length last.
std::vector<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType type) {
  std::vector<int> starts;
  const int size = static_cast<int>(text.size());
  for (int i = 0; i < size;) {
    starts.push_back(i);
    switch (type) {
      case QAccessible::CharBoundary:
        i = NextCharacter(text, i);
        break;
      case QAccessible::WordBoundary:
        i = NextWord(text, i);
        break;
      case QAccessible::SentenceBoundary:
        i = std::max(NextSentence(text, i), i + 1);
        break;
      case QAccessible::NoBoundary:
        i = size;
        break;
      default:  // lines and paragraphs
        i = NextLine(text, i);
        break;
    }
  }
  starts.push_back(size);
  return starts;
}

}  // namespace

QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType type, int step,
                  int* start, int* end) {
  *start = *end = -1;
  if (text.isEmpty() || offset < 0 || offset > text.size()) return {};
  const std::vector<int> starts = PieceStarts(text, type);
  const int pieces = static_cast<int>(starts.size()) - 1;
  // The last entry is left out of the search, so an offset equal to the length falls in the last
  // piece. With starts 0, 3, 7, offset 3 gives piece 1 and so does 7.
  const int at = static_cast<int>(std::upper_bound(starts.begin(), starts.end() - 1, offset) -
                                  starts.begin()) -
                 1;
  const int piece = at + step;
  if (piece < 0 || piece >= pieces) return {};
  *start = starts[piece];
  *end = starts[piece + 1];
  return text.mid(*start, *end - *start);
}
