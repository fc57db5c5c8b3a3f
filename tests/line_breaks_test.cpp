// Where Qt's text system lets a line of CP932 text break, at its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/qt_line_breaks.h"

namespace {

// Each row pairs a text, spelled as CP932 byte escapes so that the source file's own encoding
// doesn't matter, with the breaks expected in it.
TEST(LineBreaksTest, TheJapaneseRulesAtTheBytesOfTheText) {
  const struct {
    const char* name;
    std::string text;
    // Byte offsets at which a new line may begin, ascending; the start and end of the text are not
    // listed. In the first row 2 and 4 fall after あ and い, while 6 is absent because 。 would then
    // start a line.
    std::vector<std::size_t> opportunities;
  } cases[] = {
      {"no line starts with 。", "\x82\xa0\x82\xa2\x82\xa4\x81\x42", {2, 4}},     // あいう。
      {"nor with 、 or ・", "\x82\xa0\x81\x41\x82\xa2\x81\x45\x82\xa4", {4, 8}},  // あ、い・う
      {"no line ends with an opening bracket nor starts with a closing one",
       "\x81\x75\x82\xa0\x81\x76\x82\xa2\x81\x69\x82\xa4\x81\x6a\x82\xa6",  // 「あ」い（う）え
       {6, 8, 14}},
      {"no line starts with a small kana", "\x82\xa0\x82\xc1\x82\xd5", {4}},  // あっぷ
      {"nor with small katakana", "\x83\x40\x83\x42\x83\x62\x83\x83", {}},    // ァィッャ
      {"nor with the prolonged-sound mark",
       "\x82\xe7\x81\x5b\x82\xdf\x82\xf1",
       {4, 6}},                                                     // らーめん
      {"half-width kana, one byte each", "\xb1\xaf\xb0\xb2", {3}},  // ｱｯｰｲ
      {"a word of ASCII letters is not split", "ab cde", {3}},
      {"nor parted from the 。 after it", "ab\x81\x42", {}},
      {"kanji break between them", "\x93\x8c\x8b\x9e\x93\x73\x81\x41", {2, 4}},  // 東京都、
      {"an empty line", "", {}},
  };
  for (const auto& c : cases) {
    // Compares whole vectors, so an extra, missing or misordered offset fails, and the later rows
    // still run.
    EXPECT_EQ(QtLineBreakOpportunities(c.text), c.opportunities) << c.name;
  }
}

}  // namespace
