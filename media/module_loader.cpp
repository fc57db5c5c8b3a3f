#include "media/module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "media/elf_image.h"
#include "media/module_entry.h"
#include "media/module_paths.h"

namespace fs = std::filesystem;

namespace {

using Version = const char* (*)();
using Entries = const void* (*)();

// Why the file is no module to map, as kNone when it is one; reads its head without
// following a FIFO or a device.
ModuleRefusal CheckModuleFile(const fs::path& path, std::string& detail) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return ModuleRefusal::kMissing;
    detail = std::strerror(errno);
    return ModuleRefusal::kCannotOpen;
  }
  struct stat info {};
  std::string head(64 << 10, '\0');
  ssize_t got = -1;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
    got = ::pread(fd, head.data(), head.size(), 0);
  ::close(fd);
  if (got < 0) return ModuleRefusal::kNotLibrary;
  head.resize(static_cast<std::size_t>(got));
  switch (CheckElfImage(head, static_cast<std::uint64_t>(info.st_size))) {
    case ElfImage::kWhole:
      return ModuleRefusal::kNone;
    case ElfImage::kTruncated:
      return ModuleRefusal::kTruncated;
    case ElfImage::kNotSharedObject:
      break;
  }
  return ModuleRefusal::kNotLibrary;
}

// The first candidate that is there is the one used or refused; where none is, the place
// it belongs.
fs::path ChosenCandidate(const std::vector<fs::path>& candidates) {
  for (const fs::path& path : candidates) {
    std::error_code error;
    if (fs::exists(path, error)) return path;
  }
  return candidates.back();
}

// The module's constructors run here, so only a file checked whole gets this far.
void Open(LoadedModule& module, const char* entriesSymbol) {
  void* handle = ::dlopen(module.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    module.refusal = ModuleRefusal::kCannotLoad;
    module.detail = ::dlerror();
    return;
  }
  const auto version = reinterpret_cast<Version>(::dlsym(handle, kModuleVersionSymbol));
  const auto entries = reinterpret_cast<Entries>(::dlsym(handle, entriesSymbol));
  if (version == nullptr || entries == nullptr) {
    module.refusal = ModuleRefusal::kNoEntry;
  } else if (std::strcmp(version(), RENDO_VERSION) != 0) {
    module.refusal = ModuleRefusal::kOtherVersion;
    module.detail = version();
  } else {
    module.entries = entries();
    return;
  }
  ::dlclose(handle);
}

}  // namespace

LoadedModule LoadModule(const char* fileName, const char* entriesSymbol) {
  LoadedModule module;
  const std::vector<fs::path> candidates = ModulePaths(fileName);
  if (candidates.empty()) {
    module.path = fileName;
    module.refusal = ModuleRefusal::kNowhere;
    return module;
  }
  module.path = ChosenCandidate(candidates);
  module.refusal = CheckModuleFile(module.path, module.detail);
  if (module.refusal == ModuleRefusal::kNone) Open(module, entriesSymbol);
  return module;
}
