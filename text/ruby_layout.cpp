#include "text/ruby_layout.h"

#include "text/cp932.h"
#include "text/ruby.h"

namespace ruby {

namespace {

// A character of plain text, or a ruby block, which no line break divides.
struct Unit {
  std::size_t begin = 0, end = 0;  // bytes of the shown text
  struct Char {
    std::size_t size;
    double width;
  };
  std::vector<Char> chars;   // the base's characters
  double base = 0;           // their sum
  std::string_view reading;  // empty for plain text
  double readingWidth = 0;
  double Width() const { return reading.empty() || readingWidth < base ? base : readingWidth; }
};

// The units of a line, with their widths.
std::vector<Unit> Units(std::string_view text, WidthMeasure& measure, bool readings,
                        std::string& shown) {
  std::vector<Unit> units;
  for (const Run& run : Split(text)) {
    const std::size_t start = shown.size();
    shown += run.base;
    const bool block = readings && run.IsRuby();
    for (std::size_t i = 0; i < run.base.size();) {
      const std::string_view c = run.base.substr(i, cp932::CharSize(run.base, i));
      if (!block || units.empty() || units.back().begin != start) {
        units.push_back({start + i, start + i, {}, 0, {}, 0});
      }
      Unit& unit = units.back();
      unit.chars.push_back({c.size(), measure.BaseWidth(c)});
      unit.base += unit.chars.back().width;
      unit.end += c.size();
      i += c.size();
    }
    if (block) {
      units.back().reading = run.reading;
      units.back().readingWidth = measure.ReadingWidth(run.reading);
    }
  }
  return units;
}

// Which units may start a line, by the opportunities of the shown text.
std::vector<bool> MayStartLine(const std::vector<Unit>& units, const std::string& shown,
                               LineBreaks& breaks) {
  std::vector<bool> may(units.size(), false);
  const std::vector<std::size_t> opportunities = breaks.Opportunities(shown);
  auto next = opportunities.begin();
  for (std::size_t k = 0; k < units.size(); ++k) {
    while (next != opportunities.end() && *next < units[k].begin) ++next;
    may[k] = next != opportunities.end() && *next == units[k].begin;
  }
  return may;
}

// Where lines start: at the last unit that may start one before the unit that would end
// past width, else before that unit. The opportunities are asked for at the first break.
std::vector<std::size_t> LineStarts(const std::vector<Unit>& units, const std::string& shown,
                                    LineBreaks& breaks, double width) {
  std::vector<std::size_t> starts{0};
  std::vector<bool> mayStart;
  double x = 0;
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (k != starts.back() && x + units[k].Width() > width) {
      if (mayStart.empty()) mayStart = MayStartLine(units, shown, breaks);
      std::size_t at = k;
      while (at > starts.back() + 1 && !mayStart[at]) --at;
      if (!mayStart[at]) at = k;
      starts.push_back(at);
      x = 0;
      k = at - 1;
      continue;
    }
    x += units[k].Width();
  }
  return starts;
}

// Space before, between and after the characters of a base spread to a wider reading.
struct Spread {
  double before = 0, between = 0, after = 0;
};

Spread SpreadBase(double extra, std::size_t n, bool atStart, bool atEnd) {
  const double count = static_cast<double>(n);
  if (atStart && atEnd) {
    return n > 1 ? Spread{0, extra / (count - 1), 0} : Spread{0, 0, extra};
  }
  if (atStart) return {0, 2 * extra / (2 * count - 1), extra / (2 * count - 1)};
  if (atEnd) return {extra / (2 * count - 1), 2 * extra / (2 * count - 1), 0};
  return {extra / (2 * count), extra / count, extra / (2 * count)};
}

// Pieces of text in a line, a new one wherever space comes between characters.
class LineBuilder {
 public:
  explicit LineBuilder(LaidLine& line) : line_(line) {}

  void Text(std::size_t begin, std::size_t end, double width) {
    if (open_ && line_.text.back().end == begin) {
      line_.text.back().end = end;
    } else {
      line_.text.push_back({begin, end, x_});
    }
    open_ = true;
    x_ += width;
  }
  void Space(double space) {
    if (space > 0) open_ = false;
    x_ += space;
  }
  double X() const { return x_; }

 private:
  LaidLine& line_;
  double x_ = 0;
  bool open_ = false;
};

// The reading's pieces over a base that is wider: one centred over a single character,
// else its characters spread 1:2:1 over the base.
std::vector<Piece> SpreadReading(std::string_view reading, double left, double base,
                                 double readingWidth, bool oneCharacter, WidthMeasure& measure) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < reading.size(); i += cp932::CharSize(reading, i)) starts.push_back(i);
  if (oneCharacter || starts.size() == 1) {
    return {{0, reading.size(), left + (base - readingWidth) / 2}};
  }
  const double unit = (base - readingWidth) / (2 * static_cast<double>(starts.size()));
  std::vector<Piece> pieces;
  double x = left + unit;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : reading.size();
    pieces.push_back({starts[k], end, x});
    x += measure.ReadingWidth(reading.substr(starts[k], end - starts[k])) + 2 * unit;
  }
  return pieces;
}

void PlaceUnit(const Unit& unit, bool atStart, bool atEnd, LineBuilder& builder, LaidLine& line,
               WidthMeasure& measure) {
  const double left = builder.X();
  if (unit.reading.empty() || unit.readingWidth <= unit.base) {
    builder.Text(unit.begin, unit.end, unit.base);
    if (!unit.reading.empty()) {
      line.readings.push_back({unit.reading,
                               SpreadReading(unit.reading, left, unit.base, unit.readingWidth,
                                             unit.chars.size() == 1, measure),
                               unit.begin, unit.end, left, left, left + unit.base});
    }
    return;
  }
  const Spread spread =
      SpreadBase(unit.readingWidth - unit.base, unit.chars.size(), atStart, atEnd);
  builder.Space(spread.before);
  const double baseX = builder.X();
  std::size_t at = unit.begin;
  for (std::size_t k = 0; k < unit.chars.size(); ++k) {
    if (k > 0) builder.Space(spread.between);
    builder.Text(at, at + unit.chars[k].size, unit.chars[k].width);
    at += unit.chars[k].size;
  }
  builder.Space(spread.after);
  line.readings.push_back({unit.reading,
                           {{0, unit.reading.size(), left}},
                           unit.begin,
                           unit.end,
                           baseX,
                           left,
                           left + unit.readingWidth});
}

// The lines that start at starts.
void PlaceLines(const std::vector<Unit>& units, const std::vector<std::size_t>& starts,
                RubyLayout& layout, WidthMeasure& measure) {
  for (std::size_t l = 0; l < starts.size(); ++l) {
    const std::size_t end = l + 1 < starts.size() ? starts[l + 1] : units.size();
    LaidLine& line = layout.lines.emplace_back();
    LineBuilder builder(line);
    for (std::size_t k = starts[l]; k < end; ++k) {
      PlaceUnit(units[k], k == starts[l], k + 1 == end, builder, line, measure);
    }
    line.width = builder.X();
  }
}

}  // namespace

RubyLayout LayOutRuby(std::string_view text, WidthMeasure& measure, bool readings) {
  RubyLayout layout;
  const std::vector<Unit> units = Units(text, measure, readings, layout.shown);
  PlaceLines(units, {0}, layout, measure);
  return layout;
}

RubyLayout LayOutRuby(std::string_view text, WidthMeasure& measure, LineBreaks& breaks,
                      bool readings, double width) {
  RubyLayout layout;
  const std::vector<Unit> units = Units(text, measure, readings, layout.shown);
  PlaceLines(units, LineStarts(units, layout.shown, breaks, width), layout, measure);
  return layout;
}

}  // namespace ruby
