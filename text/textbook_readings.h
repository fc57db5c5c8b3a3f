#pragma once

#include <string_view>
#include <vector>

// Readings that textbooks teach where the dictionary's first choice is another
// (res/readings/textbook_readings.inc): they win over the dictionary.
struct TextbookReading {
  std::string_view word;       // UTF-8, kanji and kana as written
  std::string_view reading;    // hiragana, UTF-8
  std::string_view followers;  // "|"-separated starts of what must follow; empty for any
  std::string_view reason;
};

// In the order they are tried: a word with followers before the same word without.
const std::vector<TextbookReading>& TextbookReadings();
