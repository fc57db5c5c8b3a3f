#pragma once

#include <string>
#include <string_view>

// A question's text on one line as the drill's question text reads it to a screen reader:
// each base with its reading after it in full-width parentheses, each blank as the word
// 空欄, the lines joined by a space. CP932 bytes in and out.
std::string ScreenReaderQuestion(std::string_view text);
