#include "doc/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  FileBytes result;
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    result.error = errno;
    return result;
  }
  struct stat info {};
  const bool regular = ::fstat(file.fd, &info) == 0 && S_ISREG(info.st_mode);
  // One byte more than the size, so that the read that sees the end needs no growth.
  std::size_t capacity = (regular ? static_cast<std::size_t>(info.st_size) : 0) + 1;
  std::size_t used = 0;
  result.bytes.resize(capacity);
  for (;;) {
    if (used == capacity) {
      capacity *= 2;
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
  result.bytes.resize(used);
  result.status = FileBytes::Status::kRead;
  return result;
}
