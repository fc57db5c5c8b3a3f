/*
 * Guesses readings for a question text line, matches them by byte offset with the ruby runs of
 * that line, and reports a run whose given reading differs from the guesses joined together.
 */
#include "doc/reading_comparison.h"

#include "doc/question_text_lines.h"
#include "text/cp932.h"
#include "text/reading_guess.h"
#include "text/ruby.h"

namespace {

bool AllKanji(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); i += cp932::CharSize(text, i)) {
    // The size is tested first, so text[i + 1] is read only for a two-byte character.
    if (cp932::CharSize(text, i) != 2 || !ruby::IsKanji(static_cast<unsigned char>(text[i]),
                                                        static_cast<unsigned char>(text[i + 1]))) {
      return false;
    }
  }
  return !text.empty();
}

}  // namespace

std::vector<DifferentReading> DifferentReadings(std::string_view cp932,
                                                const ReadingDictionary& dictionary) {
  std::vector<DifferentReading> different;
  for (const QuestionTextLine& line : QuestionTextLines(cp932)) {
    const std::vector<GuessedReading> guesses =
        GuessReadings(line.text, dictionary, GivenReadings::kGuessedToo);
    for (const ruby::Run& run : ruby::Split(line.text)) {
      if (!run.IsRuby() || !AllKanji(run.base)) continue;
      // The base is a view into line.text, so the pointer difference is its offset there,
      // comparable with the guesses' offsets.
      const auto begin = static_cast<std::size_t>(run.base.data() - line.text.data());
      const std::size_t end = begin + run.base.size();
      // The dictionary's readings must tile the base, none crossing its edges.
      std::string read;
      std::size_t covered = begin;
      bool tiles = true;
      for (const GuessedReading& guess : guesses) {
        if (guess.end <= begin || guess.begin >= end) continue;
        // For a base at bytes 4 to 8, guesses 4-6 and 6-8 move covered to 6, then 8. A guess 6-10
        // fails the end test, a gap the begin test.
        tiles = tiles && guess.begin == covered && guess.end <= end;
        covered = guess.end;
        read += guess.reading;
      }
      if (!tiles || covered != end || read == run.reading) continue;
      different.push_back(
          {line.number, std::string(line.text.substr(run.begin, run.end - run.begin)), read});
    }
  }
  return different;
}
