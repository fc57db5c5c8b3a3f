#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/reading_dictionary.h"

// A dictionary that answers from a table, no analyser needed. Words of a line as given:
// "食べ|タベ ます|マス" splits the line into 食べ and ます; a line not in the table has no
// words.
class TableDictionary : public ReadingDictionary {
 public:
  explicit TableDictionary(std::map<std::string, std::string> lines) : lines_(std::move(lines)) {}
  TableDictionary(std::initializer_list<std::pair<const std::string, std::string>> lines)
      : lines_(lines) {}
  std::vector<DictionaryWord> Words(std::string_view utf8) const override {
    std::vector<DictionaryWord> words;
    const auto found = lines_.find(std::string(utf8));
    if (found == lines_.end()) return words;
    std::string_view entry = found->second;
    std::size_t at = 0;
    while (!entry.empty()) {
      const std::size_t space = entry.find(' ');
      const std::string_view word = entry.substr(0, space);
      const std::size_t bar = word.find('|');
      const std::string_view surface = word.substr(0, bar);
      at = utf8.find(surface, at);
      words.push_back({at, at + surface.size(),
                       bar == std::string_view::npos ? "" : std::string(word.substr(bar + 1))});
      at += surface.size();
      entry.remove_prefix(space == std::string_view::npos ? entry.size() : space + 1);
    }
    return words;
  }

 private:
  std::map<std::string, std::string> lines_;
};
