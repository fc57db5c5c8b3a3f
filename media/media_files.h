#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "doc/file_bytes.h"

// Whether a media name is of a format that the system reads itself; others go to the
// platform's decoders.
inline bool IsBmpName(const std::string& name) { return name.ends_with(".bmp"); }
inline bool IsWavName(const std::string& name) { return name.ends_with(".wav"); }

// Media files by the names that the view builds (CP932 bytes, as the question file wrote
// them); the platform side turns them into the file system's names.
class MediaFiles {
 public:
  virtual ~MediaFiles() = default;
  // Whether the file is a regular file that can be opened for reading.
  virtual bool CanOpen(const std::string& name) = 0;
  // The file's bytes; nothing when it cannot be opened or holds more than maxBytes.
  virtual std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) = 0;
  // What tells this version of the file from another; nothing when it is not there.
  virtual std::optional<FileStamp> Stamp(const std::string& name) = 0;
};
