/*
 * Creates a path's folders from the top down, then the file, setting each new one's mode
 * explicitly.
 */
#include "history/private_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool MakePrivateFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) == 0) {
      // The umask may have taken the owner's own bits.
      if (::chmod(made.c_str(), 0700) != 0) return false;
    } else if (errno != EEXIST) {
      return false;
    }
  }
  // EEXIST may also come from a plain file, so the finished path must prove to be a folder.
  std::error_code error;
  return folder.empty() || fs::is_directory(folder, error);
}

bool MakePrivateFile(const fs::path& file) {
  if (!MakePrivateFolders(file.parent_path())) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  // With O_EXCL an existing file is left untouched and counts as success.
  if (fd < 0) return errno == EEXIST;
  const bool made = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return made;
}
