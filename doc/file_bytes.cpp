#include "doc/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens path for reading when it is a regular file; otherwise sets error. O_NONBLOCK
// keeps a FIFO from holding the open until a writer comes, and O_NOCTTY a terminal from
// becoming the program's own.
bool OpenRegularFile(const std::filesystem::path& path, Descriptor& file, struct stat& info,
                     int& error) {
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (file.fd < 0) {
    error = errno;
    return false;
  }
  if (::fstat(file.fd, &info) != 0) {
    error = errno;
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP;
    return false;
  }
  return true;
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  FileBytes result;
  Descriptor file;
  struct stat info {};
  if (!OpenRegularFile(path, file, info, result.error)) return result;
  const auto tooLarge = [&result] {
    result.status = FileBytes::Status::kTooLarge;
    result.error = EFBIG;
    result.bytes.clear();
    return result;
  };
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > maxBytes) return tooLarge();
  // One byte more than the size, so that the read that sees the end needs no growth; a
  // file that grows while it is read grows the buffer up to the bound and no further.
  std::size_t capacity = size + 1;
  std::size_t used = 0;
  result.bytes.resize(capacity);
  for (;;) {
    if (used == capacity) {
      if (used > maxBytes) return tooLarge();
      capacity = std::min(capacity * 2, maxBytes + 1);
      result.bytes.resize(capacity);
    }
    const ssize_t got = ::read(file.fd, result.bytes.data() + used, capacity - used);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileBytes::Status::kReadFailed;
      result.error = errno;
      result.bytes.clear();
      return result;
    }
    used += static_cast<std::size_t>(got);
  }
  if (used > maxBytes) return tooLarge();
  result.bytes.resize(used);
  result.status = FileBytes::Status::kRead;
  return result;
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{
      static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
      static_cast<std::int64_t>(info.st_size),
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
      static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

bool CanOpenFile(const std::filesystem::path& path) {
  Descriptor file;
  struct stat info {};
  int error = 0;
  return OpenRegularFile(path, file, info, error);
}
