/*
 * Finds the program's folder through its /proc link; if that fails, the candidates become relative
 * paths and nothing is thrown for it.
 */
#include "media/module_paths.h"

#include <system_error>

std::vector<std::filesystem::path> ModulePaths(const char* name, const char* installedFolder) {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  return {folder / name, folder / installedFolder / name};
}
