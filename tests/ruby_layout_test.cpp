/*
 * Lays out CP932 text with readings by ruby::LayOutRuby and checks where each piece lands. Widths
 * come from a fake measure that counts bytes and break opportunities from a fake that can be told
 * its offsets, so every expected position can be worked out by hand. Each laid line is turned into
 * a short string and compared with the expected one, and the table's layouts then go through a
 * second check of geometry that knows nothing of the spacing ratios. Two further tests cover which
 * text the breaks are looked up in and what is left when readings are hidden.
 */
#include "text/ruby_layout.h"

#include "text/cp932.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "fake_line_breaks.h"

namespace {

// CP932 bytes written where a reader sees them.
const std::string kOpen = "\x81\x73", kClose = "\x81\x74", kBar = "\x81\x62";
// The second byte of 都 is 0x73, the same as that of 《, so these texts also need the layout to step
// by characters and not by bytes.
const std::string kHigashi = "\x93\x8c", kKyo = "\x8b\x9e", kTo = "\x93\x73";  // 東 京 都
const std::string kNo = "\x82\xcc";                                            // の
const std::string kToU = "\x82\xc6\x82\xa4";                                   // とう
const std::string kKyoU = "\x82\xab\x82\xe5\x82\xa4";                          // きょう
const std::string kTokyo = "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";         // とうきょう
const std::string kToTo = "\x82\xc6\x82\xa4\x82\xc6";                          // とうと
const std::string kTo1 = "\x82\xc6";                                           // と
const std::string kHigashigawa = "\x82\xd0\x82\xaa\x82\xb5\x82\xaa\x82\xed";   // ひがしがわ
const std::string kAiu = "\x82\xa0\x82\xa2\x82\xa4", kMaru = "\x81\x42";       // あいう 。
const std::string kKagi = "\x81\x75";                                          // 「

// Puts no bar before the base. A base of kana, or one that must not reach back over the kanji
// before it, needs kBar written in front by the caller.
std::string Ruby(const std::string& base, const std::string& reading) {
  return base + kOpen + reading + kClose;
}

// 10 a byte in the text's font, 5 in the readings': a kanji 20, a kana of a reading 10.
class FakeMeasure : public ruby::WidthMeasure {
 public:
  double BaseWidth(std::string_view text) override { return 10.0 * text.size(); }
  double ReadingWidth(std::string_view text) override { return 5.0 * text.size(); }
};

// A line as "[begin,end)@x ..." for the text, then "| reading base:x,x" for each reading.
std::string Describe(const ruby::LaidLine& line) {
  std::string shown;
  char piece[64];
  for (const ruby::Piece& p : line.text) {
    std::snprintf(piece, sizeof piece, "%s[%zu,%zu)@%g", shown.empty() ? "" : " ", p.begin, p.end,
                  p.x);
    shown += piece;
  }
  for (const ruby::PlacedReading& r : line.readings) {
    std::snprintf(piece, sizeof piece, " | [%zu,%zu):", r.baseBegin, r.baseEnd);
    shown += piece;
    for (const ruby::Piece& p : r.pieces) {
      // The first piece is known by its address, so the loop must go by reference; with a copy
      // each piece would get a comma before it.
      std::snprintf(piece, sizeof piece, "%s%g", &p == &r.pieces.front() ? "" : ",", p.x);
      shown += piece;
    }
  }
  return shown;
}

// What must hold of every layout, whatever the rules' figures: a reading stands within its
// block, beside no other reading and over no character but its base's, inside the line.
void ExpectReadable(const ruby::RubyLayout& layout, FakeMeasure& measure, double width) {
  for (const ruby::LaidLine& line : layout.lines) {
    EXPECT_LE(line.width, width);
    // Starting from 0 also catches a first reading that sticks out to the left of the line.
    double previousRight = 0;
    for (const ruby::PlacedReading& r : line.readings) {
      EXPECT_GE(r.left, previousRight) << "readings overlap";
      EXPECT_LE(r.right, line.width) << "past the line's end";
      previousRight = r.right;
      for (const ruby::Piece& p : r.pieces) {
        EXPECT_GE(p.x, r.left - 1e-9);
        // These offsets count in the reading's own text, unlike those of the line's pieces, which
        // count in layout.shown.
        EXPECT_LE(p.x + measure.ReadingWidth(r.text.substr(p.begin, p.end - p.begin)),
                  r.right + 1e-9);
      }
      for (const ruby::Piece& p : line.text) {
        double x = p.x;
        // A piece can hold several characters but has one x, so each character's place is added up
        // from the widths before it. A lead byte takes its trail byte along; otherwise half a
        // kanji would be measured and tested by itself.
        for (std::size_t i = p.begin; i < p.end;) {
          const std::size_t size =
              cp932::IsLeadByte(static_cast<unsigned char>(layout.shown[i])) ? 2 : 1;
          const double right = x + measure.BaseWidth(layout.shown.substr(i, size));
          const bool base = i >= r.baseBegin && i < r.baseEnd;
          // A character not of the base must end before the block begins or begin after it ends;
          // touching the edge is allowed.
          const bool beside = right <= r.left + 1e-9 || x >= r.right - 1e-9;
          EXPECT_TRUE(base || beside) << "a reading over a character not of its base";
          if (base) {
            EXPECT_TRUE(x >= r.left - 1e-9 && right <= r.right + 1e-9);
          }
          x = right;
          i += size;
        }
      }
    }
  }
}

// In the first case きょう is 30 wide over 京, 20 wide: the 10 left over is split 5 and 5, so 京 stands
// at 25 and の at 50. For とうきょう over 東京 the 10 left over is split 2.5, 5 and 2.5: 東 at 22.5, 京 at
// 47.5, の at 70. For とうと over 東京都 it is the reading that is spread: 30 left over makes 5 at each
// end and 10 in each gap, giving 25, 45 and 65.
TEST(RubyLayoutTest, TypesettingCases) {
  constexpr double kNoWrap = 1e9;
  const struct {
    const char* name;
    std::string text;
    double width;
    std::vector<std::string> lines;
    std::optional<std::vector<std::size_t>> breaks = std::nullopt;  // every character unless given
  } cases[] = {
      {"per-kanji readings: two bases, the wider spread 1:1 beside the next",
       Ruby(kHigashi, kToU) + Ruby(kKyo, kKyoU) + kNo,
       kNoWrap,
       {"[0,2)@0 [2,4)@25 [4,6)@50 | [0,2):0 | [2,4):20"}},
      {"a long reading over one kanji between kana",
       kNo + Ruby(kHigashi, kHigashigawa) + kNo,
       kNoWrap,
       {"[0,2)@0 [2,4)@35 [4,6)@70 | [2,4):20"}},
      {"a long reading over one kanji between two kanji",
       kKyo + kBar + Ruby(kHigashi, kHigashigawa) + kKyo,
       kNoWrap,
       {"[0,2)@0 [2,4)@35 [4,6)@70 | [2,4):20"}},
      {"at the start of a line: aligned with it",
       Ruby(kHigashi, kHigashigawa) + kNo,
       kNoWrap,
       {"[0,2)@0 [2,4)@50 | [0,2):0"}},
      {"at the end of a line: aligned with it",
       kNo + Ruby(kHigashi, kHigashigawa),
       kNoWrap,
       {"[0,2)@0 [2,4)@50 | [2,4):20"}},
      {"group ruby: space before, between and after in the ratio 1:2:1",
       kNo + Ruby(kHigashi + kKyo, kTokyo) + kNo,
       kNoWrap,
       {"[0,2)@0 [2,4)@22.5 [4,6)@47.5 [6,8)@70 | [2,6):20"}},
      {"group ruby after a bar, at the start of a line: 0:2:1",
       kBar + Ruby(kNo + kNo, kTokyo),
       kNoWrap,
       {"[0,2)@0 [2,4)@30 | [0,4):0"}},
      {"a reading narrower than its base: spread 1:2:1 over it",
       kNo + Ruby(kHigashi + kKyo + kTo, kToTo) + kNo,
       kNoWrap,
       {"[0,10)@0 | [2,8):25,45,65"}},
      {"one reading character over a wider base: centred",
       kNo + kBar + Ruby(kHigashi + kKyo + kTo, kTo1),
       kNoWrap,
       {"[0,8)@0 | [2,8):45"}},
      {"a narrower reading over one kanji: centred",
       kNo + Ruby(kHigashi, kTo1) + kNo,
       kNoWrap,
       {"[0,6)@0 | [2,4):25"}},
      {"at a wrap point: the widened block starts the next line, aligned with it",
       kNo + kNo + Ruby(kHigashi, kHigashigawa) + kNo,
       60,
       {"[0,4)@0", "[4,6)@0 | [4,6):0", "[6,8)@0"}},
      {"no break inside a word of ASCII letters while a space allows one",
       "ab cde",
       50,
       {"[0,3)@0", "[3,6)@0"},
       {{3}}},
      {"no line starts with 。: the character before it goes down with it",
       kAiu + kMaru,
       60,
       {"[0,4)@0", "[4,8)@0"},
       {{2, 4}}},
      {"no line ends with 「: it goes down with what it opens",
       kNo + kNo + kKagi + kNo + kNo,
       60,
       {"[0,4)@0", "[4,10)@0"},
       {{2, 4, 8}}},
      {"no opportunity on the line: broken before the character past the width all the same",
       "abcdef",
       30,
       {"[0,3)@0", "[3,6)@0"},
       {{}}},
      {"the last opportunity before the width, not the first",
       kAiu + kAiu,
       100,
       {"[0,8)@0", "[8,12)@0"},
       {{4, 8}}},
  };
  FakeMeasure measure;
  for (const auto& c : cases) {
    // Made anew for each case, so that neither the opportunities nor the texts asked about carry
    // over to the next.
    FakeLineBreaks breaks;
    // Offsets in the shown text where a new line may start. "ab cde" is 60 wide and must fit 50;
    // with 3 as its one opportunity the second line starts at c, though five characters would have
    // fitted.
    breaks.only = c.breaks;
    const ruby::RubyLayout layout = ruby::LayOutRuby(c.text, measure, breaks, true, c.width);
    std::vector<std::string> lines;
    for (const ruby::LaidLine& line : layout.lines) lines.push_back(Describe(line));
    EXPECT_EQ(lines, c.lines) << c.name;
    ExpectReadable(layout, measure, c.width);
  }
}

// The opportunities are those of the shown text, the bases in place of the marks: here
// 東のの|の, which the notation's bytes would put elsewhere.
TEST(RubyLayoutTest, BreaksAreFoundInTheShownText) {
  FakeMeasure measure;
  FakeLineBreaks breaks;
  // In the notation 東《とう》 alone takes ten bytes, so 4 and 6 would fall inside the reading there.
  // In the shown 東ののの, 6 is the place before the last の.
  breaks.only = {{4, 6}};
  const ruby::RubyLayout layout =
      ruby::LayOutRuby(Ruby(kHigashi, kToU) + kNo + kNo + kNo, measure, breaks, true, 60);
  // Comparing the whole list also proves that the breaks were asked for once, for the full text
  // and not line by line.
  EXPECT_EQ(breaks.asked, std::vector<std::string>{layout.shown});
  ASSERT_EQ(layout.lines.size(), 2u);
  // The first line is exactly 60 wide: a line that just fills the width is not broken earlier, at
  // 4.
  EXPECT_EQ(Describe(layout.lines[0]), "[0,6)@0 | [0,2):0");
  EXPECT_EQ(Describe(layout.lines[1]), "[6,8)@0");
}

// Hidden readings leave the bases alone, unspread; the shown text is the same.
TEST(RubyLayoutTest, WithoutReadingsTheBasesAlone) {
  FakeMeasure measure;
  const std::string text = kNo + Ruby(kHigashi, kHigashigawa) + kNo;
  // With its reading 東 takes a block of 50 and the last の would stand at 70; hidden, the three
  // characters close up to 3 × 20 = 60.
  const ruby::RubyLayout shown = ruby::LayOutRuby(text, measure, true);
  const ruby::RubyLayout hidden = ruby::LayOutRuby(text, measure, false);
  EXPECT_EQ(hidden.shown, shown.shown);
  EXPECT_EQ(hidden.shown, kNo + kHigashi + kNo);
  ASSERT_EQ(hidden.lines.size(), 1u);
  EXPECT_EQ(Describe(hidden.lines[0]), "[0,6)@0");
  EXPECT_EQ(hidden.lines[0].width, 60);
}

}  // namespace
