/*
 * Checks the two parsers for a question's lines: SplitChoicesLine for the choices and
 * ReadAnswerLine for the key. Both fill tables whose entries start at 1, and both have an upper
 * limit, tested here with lines that exceed it. Odd input is not reported as an error but gives a
 * defined result.
 */
#include "view/question_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Choices(const ChoicesLine& line) {
  // The braces hold two pointers, which cannot turn into strings, so this is the iterator-range
  // constructor: entries 1 to pieces.
  return {line.choice + 1, line.choice + 1 + line.pieces};
}

using Strings = std::vector<std::string>;

TEST(SplitChoicesLineTest, ModesAndPieces) {
  const ChoicesLine shuffled = SplitChoicesLine("#a#b#c");
  EXPECT_EQ(shuffled.mode, ChoiceMode::kShuffled);
  EXPECT_EQ(Choices(shuffled), (Strings{"a", "b", "c"}));
  EXPECT_EQ(shuffled.count, 3);

  const ChoicesLine fixed = SplitChoicesLine("#$a#b");
  EXPECT_EQ(fixed.mode, ChoiceMode::kFixed);
  EXPECT_EQ(Choices(fixed), (Strings{"a", "b"}));

  // A # directly after a separator belongs to the piece, so a piece is empty only when the line
  // has nothing more.
  EXPECT_EQ(Choices(SplitChoicesLine("#a##b")), (Strings{"a", "#b"}));
  EXPECT_EQ(Choices(SplitChoicesLine("")), (Strings{""}));
  EXPECT_EQ(Choices(SplitChoicesLine("#")), (Strings{""}));
  // The kanji 表 ends in 0x5C and ソ too; neither hides a separator.
  EXPECT_EQ(Choices(SplitChoicesLine("#\x95\x5c#\x83\x5c")), (Strings{"\x95\x5c", "\x83\x5c"}));
}

TEST(SplitChoicesLineTest, SeventeenChoicesMakeSixteenPieces) {
  std::string line;
  for (int i = 1; i <= 15; ++i) line += "#c" + std::to_string(i);
  line += "#p#q";
  const ChoicesLine split = SplitChoicesLine(line);
  EXPECT_EQ(split.pieces, 16);
  // c1 to c15 take fifteen pieces, and the sixteenth keeps the rest of the line with its
  // separator.
  EXPECT_EQ(split.choice[16], "p#q");
}

TEST(SplitChoicesLineTest, ListeningGridIsTheTenByteLastPiece) {
  const ChoicesLine grid = SplitChoicesLine("##a#b#c#0603100080");
  EXPECT_EQ(grid.mode, ChoiceMode::kListening);
  // The line has four pieces, but count leaves out the grid.
  EXPECT_EQ(grid.count, 3);
  EXPECT_EQ(grid.gridSpec, "0603100080");

  // Nine and eleven bytes: one off either way, and the piece remains a third choice.
  for (const char* line : {"##a#b#060310008", "##a#b#06031000800"}) {
    const ChoicesLine noGrid = SplitChoicesLine(line);
    EXPECT_EQ(noGrid.count, 3) << line;
    EXPECT_EQ(noGrid.gridSpec, "") << line;
  }
  // A shuffled line's ten-byte piece is an ordinary choice.
  EXPECT_EQ(SplitChoicesLine("#a#0603100080").count, 2);
}

struct AnswerCase {
  std::string line;
  int count;
  std::vector<int> key;  // entries 1.. up to and including the 0 that ends the blanks
};

// Reading ends at the first answer that gives 0, and that answer is counted. So "1,,2" gives 2 and
// never reaches its last number, and x in the third place gives 3. A negative number does not end
// it, and one too large becomes the largest int.
TEST(ReadAnswerLineTest, Cases) {
  const AnswerCase cases[] = {
      {"3", 1, {3, 0}},       {"3,1", 2, {3, 1, 0}},
      {"2,", 2, {2, 0, 0}},   {"", 1, {0, 0}},
      {",2", 1, {0, 0}},      {" 2, -1,x", 3, {2, -1, 0, 0}},
      {"1,,2", 2, {1, 0, 0}}, {"99999999999", 1, {2147483647, 0}},
  };
  for (const AnswerCase& c : cases) {
    // Zeroed first, so entries that the reader leaves alone compare as 0.
    int key[kBlankTableSize] = {};
    EXPECT_EQ(ReadAnswerLine(c.line, key), c.count) << c.line;
    EXPECT_EQ(std::vector<int>(key + 1, key + 1 + c.key.size()), c.key) << c.line;
  }
}

TEST(ReadAnswerLineTest, LongerLinesStopAtFifteenAnswers) {
  std::string line;
  for (int i = 1; i <= 20; ++i) line += std::to_string(i) + ",";
  int key[kBlankTableSize] = {};
  EXPECT_EQ(ReadAnswerLine(line, key), kMaxAnswers);
  EXPECT_EQ(key[15], 15);
  // The sixteenth number is not stored; its entry stays 0 and ends the list.
  EXPECT_EQ(key[16], 0);
}

}  // namespace
