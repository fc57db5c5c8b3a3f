#pragma once

#include <string>

// The set that a drill child drills: 100 questions of one blank, set n's own.
inline std::string ChildSet(int n) {
  std::string file = "<<## Top ##>>\nSet\nP\n";
  for (int i = 1; i <= 100; ++i) {
    file += "Child " + std::to_string(n) + " question " + std::to_string(i) + " __\n#$a#b\n1\n";
  }
  return file;
}
