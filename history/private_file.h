#pragma once

#include <filesystem>

// What rendo keeps is the user's alone: every folder it makes is 0700 and every file 0600,
// whatever the umask, as the XDG base directories ask.

// Makes each missing folder of the path; false when one cannot be made.
bool MakePrivateFolders(const std::filesystem::path& folder);
// Makes the file's missing folders and the file itself, empty, when it is missing; false
// when it is not there afterwards.
bool MakePrivateFile(const std::filesystem::path& file);
