/*
 * Reads byte strings to their end through a LineReader and compares the lines it gives, covering
 * LF, CR LF and lone CR ends, a last line without an end, NUL bytes and long lines.
 */
#include "doc/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  LineReader reader(bytes);
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadString(line)) lines.emplace_back(line);
  EXPECT_TRUE(line.empty());
  return lines;
}

using Lines_ = std::vector<std::string>;

TEST(LineReaderTest, LineEnds) {
  EXPECT_EQ(Lines(""), Lines_{});
  EXPECT_EQ(Lines("a\nb\n"), (Lines_{"a", "b"}));
  EXPECT_EQ(Lines("a\r\nb\r\n"), (Lines_{"a", "b"}));
  EXPECT_EQ(Lines("a\nb"), (Lines_{"a", "b"}));
  EXPECT_EQ(Lines("\n\n"), (Lines_{"", ""}));
  // The first CR ends "a"; the second pairs with the LF and ends one empty line.
  EXPECT_EQ(Lines("a\r\r\nb"), (Lines_{"a", "", "b"}));
  // A lone CR ends a line, so files with old Macintosh line ends read right.
  EXPECT_EQ(Lines("a\rb\r"), (Lines_{"a", "b"}));
  EXPECT_EQ(Lines("\r"), (Lines_{""}));
}

TEST(LineReaderTest, NulBytesAndLongLinesStayWhole) {
  const std::string nul("a\0b", 3);
  EXPECT_EQ(Lines(nul + "\n"), (Lines_{nul}));
  for (std::size_t length : {128u, 256u, 300u, 100000u}) {
    const std::string line(length, 'x');
    EXPECT_EQ(Lines(line), (Lines_{line}));
  }
}

}  // namespace
