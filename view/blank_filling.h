#pragma once

#include <string>
#include <string_view>

// Writes caption into the first blank (" __") of text. The blank's own run of underscores
// decides what is replaced: all of them when a space closes it, or a mark (. , ? !) closes
// a run of 3 to 15; otherwise the first two. False, and text unchanged, without a blank.
bool FillFirstBlank(std::string& text, std::string_view caption);
