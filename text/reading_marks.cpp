#include "text/reading_marks.h"

#include "text/cp932.h"
#include "text/ruby.h"

namespace {

constexpr std::string_view kBar = "\x81\x62";    // ｜
constexpr std::string_view kOpen = "\x81\x73";   // 《
constexpr std::string_view kClose = "\x81\x74";  // 》

// Whether the character that ends right at byte at is a kanji. CP932 cannot be read
// backwards (a trail byte can look like a lead byte), so the line is walked from from, a
// character's start at or before at; from becomes that character's start.
bool KanjiBefore(std::string_view line, std::size_t at, std::size_t& from) {
  std::size_t before = at;
  for (std::size_t i = from; i < at; i += cp932::CharSize(line, i)) before = i;
  from = before == at ? from : before;
  return at - before == 2 && ruby::IsKanji(static_cast<unsigned char>(line[before]),
                                           static_cast<unsigned char>(line[before + 1]));
}

}  // namespace

std::vector<ReadingMark> ReadingMarks(std::string_view line,
                                      const std::vector<GuessedReading>& readings) {
  std::vector<ReadingMark> marks;
  std::size_t walked = 0;
  for (const GuessedReading& reading : readings) {
    if (KanjiBefore(line, reading.begin, walked)) {
      marks.push_back({reading.begin, std::string(kBar)});
    }
    marks.push_back({reading.end, std::string(kOpen) + reading.reading + std::string(kClose)});
  }
  return marks;
}

MarkedLine WithReadingMarks(std::string_view line, const std::vector<GuessedReading>& readings) {
  MarkedLine marked;
  std::vector<std::size_t> opens;  // where each guessed reading's "《" went
  std::size_t done = 0;
  for (const ReadingMark& mark : ReadingMarks(line, readings)) {
    marked.text += line.substr(done, mark.at - done);
    if (mark.text.starts_with(kOpen)) opens.push_back(marked.text.size());
    marked.text += mark.text;
    done = mark.at;
  }
  marked.text += line.substr(done);
  std::size_t next = 0;
  for (const ruby::Run& run : ruby::Split(marked.text)) {
    if (!run.IsRuby()) continue;
    const std::size_t open =
        static_cast<std::size_t>(run.reading.data() - marked.text.data()) - kOpen.size();
    const bool guessed = next < opens.size() && opens[next] == open;
    next += guessed;
    marked.guessed.push_back(guessed);
  }
  return marked;
}
