#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A question's CP932 text as the HTML of a learning-management system, in UTF-8.

// Bytes of a text that stand for a blank and are cut out of it.
struct Cut {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The text as HTML, cut at each cut (in order, apart): one more piece than cuts. Readings
// become ruby, with parentheses for browsers that show no ruby; CR LF becomes <br>; the
// characters that HTML or a question's syntax would read are written as references.
std::vector<std::string> HtmlPieces(std::string_view text, const std::vector<Cut>& cuts);

// The same without cuts.
std::string Html(std::string_view text);
