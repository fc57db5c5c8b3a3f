#pragma once

#include <cstdio>
#include <string>

// The media prefix followed by a suffix such as "_%.2d.bmp" filled with one or two numbers.
inline std::string MediaName(const std::string& prefix, const char* format, int a, int b = 0) {
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, format, a, b);
  return prefix + suffix;
}
