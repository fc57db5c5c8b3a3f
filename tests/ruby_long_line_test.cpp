// One line of tens of thousands of reading marks, as a mistyped or generated file can hold:
// parsing, checking and laying it out stay linear. A line of 120 KB takes milliseconds, a
// few hundred under the sanitizers, where a scan that looks back over the line would take
// seconds. The time counted is the processor's, so that a busy machine does not make the
// line look slow.
#include <gtest/gtest.h>

#include <time.h>

#include <string>

#include "fake_line_breaks.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"

namespace {

const std::string kKan = "\x8a\xbf", kOpen = "\x81\x73", kClose = "\x81\x74";
const std::string kReading = "\x82\xa9\x82\xf1";  // かん

// 漢 and then n marks "《", none of them closed.
std::string Opens(int n) {
  std::string line = kKan;
  for (int i = 0; i < n; ++i) line += kOpen;
  return line;
}

// n times 漢《かん》.
std::string Readings(int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += kKan + kOpen + kReading + kClose;
  return line;
}

class ByteWidths : public ruby::WidthMeasure {
 public:
  double BaseWidth(std::string_view text) override { return static_cast<double>(text.size()); }
  double ReadingWidth(std::string_view text) override { return text.size() / 2.0; }
};

// What the screen, the checker and the worksheet do with a line, broken at 40: the number
// of lines it is broken into.
std::size_t Process(const std::string& line) {
  ByteWidths widths;
  FakeLineBreaks breaks;
  ruby::Split(line);
  ruby::Faults(line);
  return ruby::LayOutRuby(line, widths, breaks, true, 40).lines.size();
}

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

TEST(RubyLongLineTest, EveryUnclosedMarkIsToldAndEveryReadingPlaced) {
  constexpr int kMarks = 30000;
  const std::vector<ruby::Fault> faults = ruby::Faults(Opens(kMarks));
  ASSERT_EQ(faults.size(), static_cast<std::size_t>(kMarks));
  for (int i = 0; i < kMarks; ++i) {
    EXPECT_EQ(faults[i].kind, ruby::Fault::Kind::kUnclosed);
    EXPECT_EQ(faults[i].position, kKan.size() + i * kOpen.size());
  }
  ByteWidths widths;
  FakeLineBreaks breaks;
  std::size_t placed = 0;
  for (const ruby::LaidLine& line :
       ruby::LayOutRuby(Readings(6000), widths, breaks, true, 40).lines)
    placed += line.readings.size();
  EXPECT_EQ(placed, 6000u);
}

TEST(RubyLongLineTest, ALineOfSixtyThousandMarksTakesUnderTwoSeconds) {
  for (const auto make : {Opens, Readings}) {
    const std::string line = make(60000);
    const double start = ProcessorSeconds();
    EXPECT_GT(Process(line), 1000u);  // 3000 lines of twenty characters
    EXPECT_LT(ProcessorSeconds() - start, 2.0);
  }
}

}  // namespace
