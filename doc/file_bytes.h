#pragma once

#include <filesystem>
#include <string>

// The whole contents of a file, read in one go.
struct FileBytes {
  enum class Status { kRead, kOpenFailed, kReadFailed };
  Status status = Status::kOpenFailed;
  int error = 0;  // errno of the failure
  std::string bytes;
};

FileBytes ReadFileBytes(const std::filesystem::path& path);
