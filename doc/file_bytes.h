#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The whole contents of a regular file, read in one go. Anything else (a folder, a FIFO,
// a device) is refused before it is read, and no open waits on it.
struct FileBytes {
  enum class Status { kRead, kOpenFailed, kTooLarge, kReadFailed };
  Status status = Status::kOpenFailed;
  int error = 0;  // errno of the failure
  std::string bytes;
};

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// Whether path is a regular file that can be opened for reading.
bool CanOpenFile(const std::filesystem::path& path);

// What tells one version of a file from another without reading it.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;  // the inode's change, which a rewrite in place also sets
  bool operator==(const FileStamp&) const = default;
};

// Nothing when path is not a regular file.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);
