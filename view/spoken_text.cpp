/*
 * Builds what the speaker is given from the form's captions. Guessed readings are marked in first,
 * ruby runs are then reduced to a reading or a base, and SpokenQuestion last scans the result for
 * blanks, wrong-choice brackets and line ends. That order lets guessed and given readings take the
 * same path. Choices go without the last scan.
 */
#include "view/spoken_text.h"

#include "res/spoken_words.h"
#include "text/cp932.h"
#include "text/reading_guess.h"
#include "text/reading_marks.h"
#include "text/ruby.h"

namespace {

constexpr std::string_view kBlankStart = " __";
constexpr std::string_view kWrongOpen = " [[";
constexpr std::string_view kWrongClose = "]]";
constexpr std::string_view kBar = "\x81\x62";           // ｜
constexpr std::string_view kReadingOpen = "\x81\x73";   // 《
constexpr std::string_view kReadingClose = "\x81\x74";  // 》

// A wrongly filled blank counts too, so its reading stays withheld.
bool HoldsBlank(std::string_view text) {
  return cp932::Find(text, kBlankStart) != cp932::npos ||
         cp932::Find(text, kWrongOpen) != cp932::npos;
}

// The text with the dictionary's readings marked where it gives none; a blank gets none.
std::string WithGuesses(std::string_view text, const ReadingDictionary* guesses) {
  if (guesses == nullptr) return std::string(text);
  return WithReadingMarks(text, GuessReadings(text, *guesses)).text;
}

// A reading over a blank is the answer's reading: saying it would give the answer away, so
// the base is said until the blank is rightly filled.
std::string WithReadings(std::string_view text) {
  std::string said;
  for (const ruby::Run& run : ruby::Split(text)) {
    said += run.IsRuby() && !HoldsBlank(run.base) ? run.reading : run.base;
  }
  return said;
}

// A reading over an unfilled blank is the answer's: it is passed over, marks and all.
std::size_t AfterReadingOverBlank(std::string_view text, std::size_t i) {
  if (!text.substr(i).starts_with(kReadingOpen)) return i;
  const std::size_t close = cp932::Find(text, kReadingClose, i);
  // On the last line this is npos, the largest value, so a closing mark there still counts. A
  // closing mark beyond the line end does not, and the opening mark is then left in the text.
  const std::size_t line = text.find('\n', i);
  return close != cp932::npos && close < line ? close + kReadingClose.size() : i;
}

bool EndsWithPause(std::string_view said) {
  // Empty text counts as paused, so leading line ends add nothing; further on, two line ends in a
  // row give one pause.
  return said.empty() || said.ends_with(spoken_words::kPause) ||
         said.ends_with(spoken_words::kChoiceEnd);
}

}  // namespace

std::string SpokenQuestion(std::string_view text, const ReadingDictionary* guesses) {
  const std::string withReadings = WithReadings(WithGuesses(text, guesses));
  const std::string_view source = withReadings;
  std::string said;
  std::size_t i = 0;
  while (i < source.size()) {
    const std::string_view rest = source.substr(i);
    // A bar left directly before a blank is markup and is dropped; a bar elsewhere is copied like
    // other text.
    if (rest.starts_with(kBar) && rest.substr(kBar.size()).starts_with(kBlankStart)) {
      i += kBar.size();
    } else if (rest.starts_with(kBlankStart)) {
      said += spoken_words::kBlank;
      i += 1;
      while (i < source.size() && source[i] == '_') ++i;
      i = AfterReadingOverBlank(source, i);
    } else if (rest.starts_with(kWrongOpen)) {
      // Only the mark is skipped and the scan goes on inside it, so " [[東京]]" is said as 東京,
      // without the leading space.
      i += kWrongOpen.size();
    } else if (rest.starts_with(kWrongClose)) {
      i += kWrongClose.size();
    } else if (rest.starts_with("\r\n") || rest[0] == '\n') {
      if (!EndsWithPause(said)) said += spoken_words::kPause;
      i += rest[0] == '\r' ? 2 : 1;
    } else {
      const std::size_t size = cp932::CharSize(source, i);
      said.append(source.substr(i, size));
      i += size;
    }
  }
  return said;
}

std::string SpokenChoices(const std::vector<std::string>& captions,
                          const ReadingDictionary* guesses) {
  std::string said;
  for (std::size_t k = 0; k < captions.size(); ++k) {
    said += std::to_string(k + 1) + spoken_words::kPause +
            WithReadings(WithGuesses(captions[k], guesses)) + spoken_words::kChoiceEnd;
  }
  return said;
}
