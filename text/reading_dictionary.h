#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A dictionary that splits Japanese text into words and says how each is read. The core
// asks only this; the analyser behind it lives in a run-time module (media/reading_module.h).
struct DictionaryWord {
  std::size_t begin = 0;  // UTF-8 bytes of the text analysed
  std::size_t end = 0;
  std::string reading;  // katakana, UTF-8; empty when the dictionary knows none
};

class ReadingDictionary {
 public:
  virtual ~ReadingDictionary() = default;
  // The words of one line of UTF-8 text, in order; what lies between them (spaces) is no
  // word.
  virtual std::vector<DictionaryWord> Words(std::string_view utf8) const = 0;
};
