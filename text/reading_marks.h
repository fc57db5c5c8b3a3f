#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/reading_guess.h"

// Guessed readings written in the notation (text/ruby.h): "《reading》" after each base, and
// "｜" before a base that a kanji right before it would otherwise join.
struct ReadingMark {
  std::size_t at = 0;  // byte of the line the mark goes before
  std::string text;    // CP932
};

std::vector<ReadingMark> ReadingMarks(std::string_view line,
                                      const std::vector<GuessedReading>& readings);

// The line with its marks; guessed[k] tells whether the k-th reading of the result, in the
// order ruby::Split gives them, is one of the marks.
struct MarkedLine {
  std::string text;
  std::vector<bool> guessed;
};

MarkedLine WithReadingMarks(std::string_view line, const std::vector<GuessedReading>& readings);
