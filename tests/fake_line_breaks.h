#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp932.h"
#include "text/line_breaks.h"

// Line breaks before every character of the text, or only where a test says; it keeps the
// texts it was asked about.
class FakeLineBreaks : public LineBreaks {
 public:
  std::vector<std::size_t> Opportunities(std::string_view text) override {
    asked.emplace_back(text);
    if (only) return *only;
    std::vector<std::size_t> every;
    for (std::size_t i = 0; i < text.size(); i += cp932::CharSize(text, i)) {
      if (i > 0) every.push_back(i);
    }
    return every;
  }

  std::optional<std::vector<std::size_t>> only;
  std::vector<std::string> asked;
};
