#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

// A full disk for real: a tmpfs of 256 KiB mounted on a folder, which Fill then fills up
// to the last few bytes. Mounting needs root (as CI runs); Mounted() says whether it could.
class SmallDisk {
 public:
  explicit SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& WhyNot() const { return why_; }

  // Fills the disk with a file of its own, leaving free bytes.
  void Fill(std::size_t free) {
    const std::filesystem::path filler = folder_ / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    off_t size = 0;
    for (ssize_t written; (written = ::write(fd, block.data(), block.size())) > 0;) size += written;
    ::ftruncate(fd, size > static_cast<off_t>(free) ? size - static_cast<off_t>(free) : 0);
    ::close(fd);
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string why_;
};
