#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where a line of CP932 text may be broken, by the language's own rules, which the text
// system knows: no line starts with a closing bracket, 。、・, a small kana or a
// prolonged-sound mark, none ends with an opening bracket, and no word of ASCII letters
// and figures is split.
class LineBreaks {
 public:
  virtual ~LineBreaks() = default;
  // The byte offsets of text before which a new line may start, ascending, neither 0 nor
  // the text's end.
  virtual std::vector<std::size_t> Opportunities(std::string_view text) = 0;
};
