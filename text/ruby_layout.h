#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_breaks.h"

// Where the bases and readings of one line of text go, so that no reading can be misread:
// no reading overlaps another or any character of the text, and none runs past the
// line's edges. A reading wider than its base spreads the base (space before its first
// character, between its characters and after its last in the ratio 1:2:1), so the line
// grows; a narrower one is spread over its base the same way, or centred over a base of
// one character. A ruby block at the start or end of a line is aligned with that edge.
// The screen and the printer draw from the same decision, in their own units.
namespace ruby {

// Widths of CP932 text in the text's font and in the readings' font.
class WidthMeasure {
 public:
  virtual ~WidthMeasure() = default;
  virtual double BaseWidth(std::string_view text) = 0;
  virtual double ReadingWidth(std::string_view text) = 0;
};

// A stretch of text drawn from x with no space inside it. begin and end are bytes of the
// shown text (the bases in place of the marks), or of the reading for a reading piece.
struct Piece {
  std::size_t begin = 0;
  std::size_t end = 0;
  double x = 0;
  bool operator==(const Piece&) const = default;
};

// A reading over its base: the pieces it is drawn in, and the base's place.
struct PlacedReading {
  std::string_view text;
  std::vector<Piece> pieces;
  std::size_t baseBegin = 0, baseEnd = 0;  // bytes of the shown text
  double baseX = 0;                        // of the base's first character
  double left = 0, right = 0;              // of the ruby block: base and reading together
};

// One line as laid out: x from the line's start edge.
struct LaidLine {
  std::vector<Piece> text;
  std::vector<PlacedReading> readings;
  double width = 0;
};

// The shown text of a line and its lines. text is one line of the notation, without its
// line end; with readings false, the bases are laid out alone.
struct RubyLayout {
  std::string shown;
  std::vector<LaidLine> lines;
};
// The whole line, unbroken.
RubyLayout LayOutRuby(std::string_view text, WidthMeasure& measure, bool readings = true);
// Broken into lines no wider than width, each at the last place before the first character
// that would end past it where breaks lets a line start (never inside a ruby block); a line
// that has no such place is broken before that character all the same.
RubyLayout LayOutRuby(std::string_view text, WidthMeasure& measure, LineBreaks& breaks,
                      bool readings, double width);

}  // namespace ruby
