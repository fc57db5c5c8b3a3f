#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The reading notation of Japanese plain-text files, on CP932 bytes: "東京《とうきょう》",
// or with an explicit start "｜東京都《とうきょうと》". Only what is drawn, printed and
// read aloud changes; the text's bytes stay as they are.
namespace ruby {

// A piece of a text: plain text, or a base with its reading over it. begin and end are
// the bytes of the source that the piece stands for, marks included, so that the pieces
// of a text cover it exactly once, in order.
struct Run {
  std::string_view base;
  std::string_view reading;  // empty for plain text
  std::size_t begin = 0;
  std::size_t end = 0;
  bool IsRuby() const { return !reading.empty(); }
};

// What went wrong with the marks of a text, for the checker.
struct Fault {
  enum class Kind {
    kUnclosed,
    kEmpty,
    kNoBase,
    kStrayBar,
    kLoneClose,  // a "》" that closes nothing
    kNested,     // a "《" inside a reading
    kBarNoBase,  // "｜《", with nothing between
    kBlank,      // a blank " __" in a reading
  };
  Kind kind;
  std::size_t position;  // of the mark in the source
};

// The pieces of text. A reading's base is the text after the nearest "｜" before it on
// its line (when that comes after the previous reading and no "《" came between), or else
// the run of kanji just before "《". Marks that make no reading stay in the plain text, and
// so does a reading that holds a blank, so that the blank stays fillable. A base may be or
// hold a blank: its reading stands over the blank, then over the choice that fills it.
std::vector<Run> Split(std::string_view text);

// The marks that make no reading: a "《" without "》" on its line, an empty reading, a
// reading with no base, a "｜" that starts no reading, a "》" that closes nothing, a "《"
// inside a reading, "｜《", a blank in a reading.
std::vector<Fault> Faults(std::string_view text);

// The text as drawn without its readings: plain pieces and bases.
std::string BaseText(std::string_view text);

// Whether a double-byte character is a kanji that a base may run over: the ideographs, the
// extension kanji, and 々 〆 ヶ.
bool IsKanji(unsigned char lead, unsigned char trail);

}  // namespace ruby
