#pragma once

#include <filesystem>

// The same file as the file system decides it: the same device and inode where both
// exist (so a link and its target are one), else the same path.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);
