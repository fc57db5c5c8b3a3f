/*
 * Walks the bytes once, cutting at LF and dropping lines that are not question text; the views
 * returned point into the caller's buffer, which must outlive them.
 */
#include "doc/question_text_lines.h"

namespace {

constexpr std::string_view kEndMarker = "<<## End ##>>";

}  // namespace

std::vector<QuestionTextLine> QuestionTextLines(std::string_view cp932) {
  std::vector<QuestionTextLine> lines;
  bool answerNext = false;  // the line after a choices line is its answer line
  int number = 0;
  for (std::size_t start = 0; start < cp932.size();) {
    std::size_t end = cp932.find('\n', start);
    end = end == std::string_view::npos ? cp932.size() : end + 1;
    std::string_view line = cp932.substr(start, end - start);
    start = end;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // The count goes up before any test, so skipped lines still number. A comment between choices
    // and answer leaves answerNext set.
    if (++number <= 3 || line.starts_with(kEndMarker) || line.starts_with("/")) continue;
    if (answerNext) {
      answerNext = false;
    } else if (line.starts_with("#")) {
      answerNext = true;
    } else {
      lines.push_back({number, line});
    }
  }
  return lines;
}
