#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/reading_dictionary.h"

// A reading that the file gives over a base of kanji alone, where the dictionary reads the
// same base otherwise: a typing slip, or a reading to check.
struct DifferentReading {
  int line = 0;            // counted from 1
  std::string written;     // CP932: the base and its reading as the file writes them
  std::string dictionary;  // CP932 hiragana
  bool operator==(const DifferentReading&) const = default;
};

// Over the question text of a CP932 set (doc/question_text_lines.h); a base that the
// dictionary cannot read whole is passed over.
std::vector<DifferentReading> DifferentReadings(std::string_view cp932,
                                                const ReadingDictionary& dictionary);
