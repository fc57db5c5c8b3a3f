#include "history/history_path.h"

#include <cstdlib>

std::filesystem::path HistoryPath() {
  // As the XDG base directories are read: a value that is not an absolute path is ignored.
  std::filesystem::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
  }
  return base / "rendo" / "history.sqlite";
}
