#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The first blank of text: where its " __" starts, and how many bytes after the space a
// caption replaces. Nothing without a blank.
struct Blank {
  std::size_t start = 0;
  std::size_t length = 0;
};
std::optional<Blank> FirstBlank(std::string_view text);

// Writes caption into the first blank (" __") of text. The blank's own run of underscores
// decides what is replaced: all of them when a space closes it, or a mark (. , ? !) closes
// a run of 3 to 15; otherwise the first two. False, and text unchanged, without a blank.
bool FillFirstBlank(std::string& text, std::string_view caption);
