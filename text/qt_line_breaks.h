#pragma once

#include "text/line_breaks.h"

// The line-break opportunities of Qt's text system (Unicode's line breaking, which keeps
// the Japanese rules), at the bytes of the CP932 text.
std::vector<std::size_t> QtLineBreakOpportunities(std::string_view text);

class QtLineBreaks : public LineBreaks {
 public:
  std::vector<std::size_t> Opportunities(std::string_view text) override {
    return QtLineBreakOpportunities(text);
  }
};
