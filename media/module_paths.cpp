/*
 * Builds a module's candidate paths from the running program's resolved location, or from the
 * configured prefix.
 */
#include "media/module_paths.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> ModulePaths(const char* name) {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error && program.is_absolute()) {
    const fs::path folder = program.parent_path();
    return {folder / name, (folder / RENDO_MODULES_INSTALLED / name).lexically_normal()};
  }
  const fs::path installed = fs::path(RENDO_MODULES_PREFIXED) / name;
  // A relative prefix would depend on the current folder, so it gives no candidate.
  if (installed.is_absolute()) return {installed};
  return {};
}
