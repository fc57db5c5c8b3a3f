/*
 * Finds the first blank of a text and swaps its underscores for a caption, keeping the space
 * before them.
 */
#include "view/blank_filling.h"

#include "text/cp932.h"

namespace {

bool IsClosingMark(char c) { return c == '.' || c == ',' || c == '?' || c == '!'; }

// Number of bytes of the blank at start that the caption replaces.
std::size_t ReplacedLength(std::string_view text, std::size_t start) {
  std::size_t underscores = 0;
  while (start + 1 + underscores < text.size() && text[start + 1 + underscores] == '_') {
    ++underscores;
  }
  const std::size_t closing = start + 1 + underscores;
  if (closing < text.size()) {
    if (text[closing] == ' ') return underscores;
    if (IsClosingMark(text[closing]) && underscores >= 3 && underscores <= 15) return underscores;
  }
  // Reached by a run such as " ____x": two underscores go, and "__x" stays after the caption.
  return 2;
}

}  // namespace

std::optional<Blank> FirstBlank(std::string_view text) {
  const std::size_t start = cp932::Find(text, " __");
  if (start == cp932::npos) return std::nullopt;
  return Blank{start, ReplacedLength(text, start)};
}

bool FillFirstBlank(std::string& text, std::string_view caption) {
  const std::optional<Blank> blank = FirstBlank(text);
  if (!blank) return false;
  // Starting one byte later keeps the space: "a ____ b" filled with "is" becomes "a is b".
  text.replace(blank->start + 1, blank->length, caption);
  return true;
}
