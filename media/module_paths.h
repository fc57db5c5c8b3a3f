#pragma once

#include <filesystem>
#include <vector>

// Where a module loaded at run time is looked for, in order: beside the program (the
// build), then in its installed folder, given relative to the program's folder.
std::vector<std::filesystem::path> ModulePaths(const char* name, const char* installedFolder);
