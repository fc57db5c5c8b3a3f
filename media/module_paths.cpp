#include "media/module_paths.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> ModulePaths(const char* name, const char* installedFolder,
                                  const char* prefixedFolder) {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error && program.is_absolute()) {
    const fs::path folder = program.parent_path();
    return {folder / name, (folder / installedFolder / name).lexically_normal()};
  }
  const fs::path installed = fs::path(prefixedFolder) / name;
  if (installed.is_absolute()) return {installed};
  return {};
}
