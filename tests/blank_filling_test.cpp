/*
 * Checks FillFirstBlank, which replaces the first blank of a text in place and says whether it
 * found one. A blank is a space and at least two underscores; the space stays and the caption
 * takes the place of the underscores. Texts are CP932 bytes, so the search must not take the
 * second byte of a character for an underscore.
 */
#include "view/blank_filling.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FillCase {
  std::string before;
  std::string caption;
  std::string after;
};

class FillFirstBlankTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillFirstBlankTest, ReplacesTheFirstBlank) {
  std::string text = GetParam().before;
  EXPECT_TRUE(FillFirstBlank(text, GetParam().caption));
  EXPECT_EQ(text, GetParam().after);
}

// A wrong choice arrives as " [[caption]]".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FillFirstBlankTest,
    testing::Values(FillCase{"I __ to school.", "went", "I went to school."},
                    FillCase{"I __ to school.", " [[go]]", "I  [[go]] to school."},
                    FillCase{"I ____ it.", "did", "I did it."},
                    FillCase{"Where did you __?", "go", "Where did you go?"},
                    FillCase{"Where did you ___?", " [[go]]", "Where did you  [[go]]?"},
                    FillCase{"The capital is __\r\n", "Tokyo", "The capital is Tokyo\r\n"},
                    // これは __。 with ペン
                    FillCase{"\x82\xb1\x82\xea\x82\xcd __\x81\x42", "\x83\x79\x83\x93",
                             "\x82\xb1\x82\xea\x82\xcd \x83\x79\x83\x93\x81\x42"},
                    FillCase{"A __ B __ C", "x", "A x B __ C"},
                    FillCase{"A x B __ C", " [[y]]", "A x B  [[y]] C"},
                    // ダ_ A __ B: the trail byte 0x5F of ダ never starts a match
                    FillCase{"\x83\x5f_ A __ B", "x", "\x83\x5f_ A x B"}));

// How many underscores go depends on what follows them. A run of up to 15 closed by a space or a
// mark such as a full stop goes whole; otherwise only two go. So 15 and a full stop leave none,
// while 16 leave 14, and three before a letter leave one. The Japanese full stop closes nothing.
INSTANTIATE_TEST_SUITE_P(
    Closings, FillFirstBlankTest,
    testing::Values(FillCase{"a " + std::string(15, '_') + ".", "x", "a x."},
                    FillCase{"a " + std::string(16, '_') + ".", "x",
                             "a x" + std::string(14, '_') + "."},
                    FillCase{"a __!", "x", "a x!"}, FillCase{"a ___,", "x", "a x,"},
                    FillCase{"a ____", "x", "a x__"}, FillCase{"a __", "x", "a x"},
                    FillCase{"a ___z", "x", "a x_z"},
                    // The closing is looked for in the first blank itself, so a later blank
                    // closed by a space or a mark survives.
                    FillCase{"A __\r\nB __ C", "x", "A x\r\nB __ C"},
                    FillCase{"A ___\x81\x42 B ___.", "x", "A x_\x81\x42 B ___."},
                    FillCase{"a__ b __.", "x", "a__ b x."}));

TEST(FillFirstBlankTest, TextWithoutBlankIsLeftAlone) {
  std::string text = "no blank here";
  // The result tells the caller that nothing was filled, and the text must then be unchanged.
  EXPECT_FALSE(FillFirstBlank(text, "x"));
  EXPECT_EQ(text, "no blank here");
}

}  // namespace
