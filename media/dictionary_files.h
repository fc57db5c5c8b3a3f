#pragma once

#include <filesystem>
#include <string>

// The analyser maps its dictionary's files and trusts the sizes their headers give: a cut or
// foreign file would make it read past the mapping. Each file is checked whole first.
enum class DictionaryRefusal {
  kNone,
  kMissing,    // detail: the file
  kTruncated,  // detail: the file whose size is not what its header says
};

struct DictionaryCheck {
  DictionaryRefusal refusal = DictionaryRefusal::kNone;
  std::string detail;
};

DictionaryCheck CheckDictionaryFiles(const std::filesystem::path& folder);
