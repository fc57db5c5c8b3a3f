#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/reading_dictionary.h"

// A reading the dictionary gives for a run of kanji that the text gives none.
struct GuessedReading {
  std::size_t begin = 0;  // CP932 bytes of the text: the kanji of the base
  std::size_t end = 0;
  std::string reading;  // CP932 hiragana
  bool operator==(const GuessedReading&) const = default;
};

// The readings of a CP932 text's kanji that have none, placed as a teacher writes them:
// kana (okurigana) outside, a word of kanji as one base, 々 with its kanji. Readings the
// text gives are kept and their bases get none; textbook readings (text/textbook_readings.h)
// win over the dictionary's. A word whose kana do not match its reading gets none.
// With over kGuessedToo, the bases of the text's own readings get the dictionary's as well,
// for comparing.
enum class GivenReadings { kKept, kGuessedToo };
std::vector<GuessedReading> GuessReadings(std::string_view text,
                                          const ReadingDictionary& dictionary,
                                          GivenReadings given = GivenReadings::kKept);
