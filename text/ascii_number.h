#pragma once

#include <string_view>

// Reads a decimal number as atoi does: white space, an optional sign, digits up to the
// first other byte; 0 without digits. Values beyond int saturate instead of overflowing.
int ReadNumber(std::string_view text);
