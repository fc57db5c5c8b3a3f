#include "text/ruby.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 東京 for 東京, and so on: CP932 bytes written where a reader sees them.
const std::string kTokyo = "\x93\x8c\x8b\x9e";      // 東京
const std::string kTo = "\x93\x73";                 // 都
const std::string kReadTokyo = "\x82\xc6\x82\xa4";  // とう
const std::string kOpen = "\x81\x73", kClose = "\x81\x74", kBar = "\x81\x62";
const std::string kHito = "\x90\x6c\x81\x58";               // 人々
const std::string kKa = "\x82\xa9";                         // か (kana)
const std::string kIkkagetsu = "\x88\xea\x83\x96\x8c\x8e";  // 一ヶ月
const std::string kSo = "\x83\x5c";                         // ソ: trail byte 0x5C
const std::string kHyo = "\x95\x5c";                        // 表

// The pieces of a text as "plain|base<reading>|plain".
std::string Pieces(const std::string& text) {
  std::string shown;
  std::size_t covered = 0;
  for (const ruby::Run& run : ruby::Split(text)) {
    EXPECT_EQ(run.begin, covered) << "the pieces cover the text once, in order";
    covered = run.end;
    if (!shown.empty()) shown += "|";
    shown += std::string(run.base);
    if (run.IsRuby()) shown += "<" + std::string(run.reading) + ">";
  }
  EXPECT_EQ(covered, text.size());
  return shown;
}

TEST(RubyTest, BasesAndReadings) {
  const struct {
    std::string text, pieces;
  } cases[] = {
      {"plain", "plain"},
      {"a" + kTokyo + kOpen + kReadTokyo + kClose + "b", "a|" + kTokyo + "<" + kReadTokyo + ">|b"},
      {kKa + kTokyo + kTo + kOpen + "x" + kClose, kKa + "|" + kTokyo + kTo + "<x>"},
      {kKa + kBar + kTokyo + kTo + kOpen + "x" + kClose, kKa + "|" + kTokyo + kTo + "<x>"},
      {kHito + kOpen + "x" + kClose, kHito + "<x>"},                // 々 in a base
      {kIkkagetsu + kOpen + "x" + kClose, kIkkagetsu + "<x>"},      // ヶ in a base
      {kTokyo + kOpen + "x" + kClose + kTo + kOpen + "y" + kClose,  // two in a row
       kTokyo + "<x>|" + kTo + "<y>"},
      // A blank carries its reading before and after it is filled, alone or with kanji.
      {"a" + kBar + " __" + kOpen + "x" + kClose, "a| __<x>"},
      {"a" + kBar + " " + kTokyo + kOpen + "x" + kClose, "a| " + kTokyo + "<x>"},
      {kBar + kTo + " __" + kOpen + "x" + kClose, kTo + " __<x>"},
      // A blank in a reading makes none: it stays as written, and fillable.
      {kTokyo + kOpen + " __" + kClose, kTokyo + kOpen + " __" + kClose},
      // No reading: after kana, unclosed on its line, empty; a bar that starts none.
      {kKa + kOpen + "x" + kClose, kKa + kOpen + "x" + kClose},
      {kTokyo + kOpen + "x\r\n" + kClose, kTokyo + kOpen + "x\r\n" + kClose},
      {kTokyo + kOpen + kClose, kTokyo + kOpen + kClose},
      {kBar + "a\r\n" + kTokyo + kOpen + "x" + kClose, kBar + "a\r\n|" + kTokyo + "<x>"},
      // 0x73 and 0x74 as trail bytes of other characters are not the marks.
      {kTokyo + "\x93\x73\x93\x74", kTokyo + "\x93\x73\x93\x74"},
      {kSo + kHyo + kOpen + "x" + kClose, kSo + "|" + kHyo + "<x>"},
      // "｜《" closes the bar: the next reading's base is its own kanji.
      {kBar + kOpen + "x" + kClose + kTokyo + kOpen + "y" + kClose,
       kBar + kOpen + "x" + kClose + "|" + kTokyo + "<y>"},
      // Nested marks stay as written, up to the mark that closes the outer one.
      {kTokyo + kOpen + "a" + kOpen + "b" + kClose + kClose + kTo + kOpen + "c" + kClose,
       kTokyo + kOpen + "a" + kOpen + "b" + kClose + kClose + "|" + kTo + "<c>"},
      // A lead byte at a line's end stands alone: the line end stays, and so do the
      // readings of the next lines.
      {kTokyo + kOpen + "x" + kClose + "\x93\r\n" + kTo + kOpen + "y" + kClose,
       kTokyo + "<x>|\x93\r\n|" + kTo + "<y>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
}

TEST(RubyTest, FaultsForTheChecker) {
  using Kind = ruby::Fault::Kind;
  const struct {
    std::string text;
    std::vector<std::pair<Kind, std::size_t>> faults;
  } cases[] = {
      {kTokyo + kOpen + "x" + kClose, {}},
      {kTokyo + kOpen + "x", {{Kind::kUnclosed, 4}}},
      {kTokyo + kOpen + kClose, {{Kind::kEmpty, 4}}},
      {"ab" + kOpen + "x" + kClose, {{Kind::kNoBase, 2}}},
      {kBar + "a\r\nb", {{Kind::kStrayBar, 0}}},
      {kBar + kBar + kTokyo + kOpen + "x" + kClose, {{Kind::kStrayBar, 0}}},
      {"a" + kClose + kTokyo + kOpen + "x" + kClose, {{Kind::kLoneClose, 1}}},
      {kTokyo + kOpen + "a" + kOpen + "b" + kClose + kClose, {{Kind::kNested, 4}}},
      {kBar + kOpen + "x" + kClose + kTokyo + kOpen + "y" + kClose, {{Kind::kBarNoBase, 2}}},
      {kTokyo + kOpen + " __" + kClose, {{Kind::kBlank, 4}}},
      {kTokyo + kOpen + "x __" + kClose, {{Kind::kBlank, 4}}},
      {kBar + " __" + kOpen + "x" + kClose, {}},
      {kBar + kTo + " __" + kOpen + "x" + kClose, {}},
      // One unclosed mark after another: each is told, and the scan stays linear.
      {kTokyo + kOpen + kOpen + "x", {{Kind::kUnclosed, 4}, {Kind::kUnclosed, 6}}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<Kind, std::size_t>> found;
    for (const ruby::Fault& fault : ruby::Faults(c.text))
      found.push_back({fault.kind, fault.position});
    EXPECT_EQ(found, c.faults) << c.text;
  }
}

}  // namespace
