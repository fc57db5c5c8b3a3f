/*
 * Checks the CP932 search: a match may begin only where a character begins, so a second byte that
 * equals an ASCII character must not be taken for one. A table of texts, needles and expected
 * offsets drives one parameterised test. Further tests cover the start position and compare the
 * lead-byte check with its ranges for every byte value.
 */
#include "text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FindCase {
  const char* name;
  std::string text;
  std::string needle;
  // A byte offset: in the third row the pair 0x83 0x5F fills bytes 0 and 1, and a plain byte
  // search would already match at 1 instead of 6.
  std::size_t expected;
};

// ダ is 0x83 0x5F, 表 is 0x95 0x5C, ソ is 0x83 0x5C: their second bytes look like '_' and '\'.
const FindCase kFindCases[] = {
    {"plain", "I __ to", " __", 1},
    {"absent", "no blank", " __", cp932::npos},
    {"trail underscore is skipped", "\x83\x5f_ A __ B", "__ ", 6},
    {"trail underscore then real one", "\x83\x5f__ ", "__ ", 2},
    {"match right after a double-byte char", "\x83\x5f __", " __", 2},
    {"run of lead-range bytes pairs up", "\x88\x88\x88\x5f_ ", "__ ", cp932::npos},
    {"even run of lead-range bytes", "\x88\x88\x88\x88__ ", "__ ", 4},
    {"hash after kanji", "\x95\x5c#a", "#", 2},
    {"needle longer than text", "_", "__ ", cp932::npos},
    {"empty text", "", "#", cp932::npos},
    {"lead byte at end", "a\x83", "#", cp932::npos},
    {"lead byte at a line end", "a\x93\r\nb", "\r\n", 2},
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, MatchesOnlyOnCharacterBoundaries) {
  const FindCase& c = GetParam();
  EXPECT_EQ(cp932::Find(c.text, c.needle), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindTest, testing::ValuesIn(kFindCases), [](const auto& info) {
  // GoogleTest allows no spaces or hyphens in a test name.
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST(FindTest, StartPositionSkipsEarlierMatches) {
  EXPECT_EQ(cp932::Find("a#b#c", "#", 2), 3u);
  EXPECT_EQ(cp932::Find("a#b", "#", 4), cp932::npos);
}

TEST(LeadByteTest, Ranges) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(cp932::IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
  }
}

}  // namespace
