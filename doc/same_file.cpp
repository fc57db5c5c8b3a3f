/*
 * Asks the file system first and compares the paths if that fails.
 */
#include "doc/same_file.h"

#include <system_error>

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  return error ? a == b : same;
}
