#pragma once

#include <filesystem>

// $XDG_DATA_HOME/rendo/history.sqlite, by default ~/.local/share/rendo/history.sqlite.
std::filesystem::path HistoryPath();
