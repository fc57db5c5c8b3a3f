#pragma once

#include <filesystem>
#include <vector>

// Where a module that the program loads at run time may be: absolute paths only, from the
// program's own place (beside it, as in the build, then in the folder that the package
// installs modules in); never the library path, and never the current folder, which is a
// question set's. Without /proc, the folder of the install prefix that was built in.
std::vector<std::filesystem::path> ModulePaths(const char* name);
