#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "media/dictionary_files.h"
#include "media/module_loader.h"
#include "text/reading_dictionary.h"

// The dictionary of readings: the reading module (media/reading_module_entries.h) with a
// dictionary folder that has been checked whole.
struct OpenedReadings {
  enum class Refusal { kNone, kNoModule, kNoDictionary, kDamaged, kCannotOpen };
  std::unique_ptr<ReadingDictionary> dictionary;  // null when refused
  Refusal refusal = Refusal::kNone;
  std::string detail;  // the module's refusal, the file, or the analyser's text
  ModuleRefusal module = ModuleRefusal::kNone;
};

// The system's dictionary: IPAdic in UTF-8, as Debian installs it.
inline constexpr char kSystemReadingDictionary[] = "/var/lib/mecab/dic/ipadic-utf8";

OpenedReadings OpenReadings(const std::filesystem::path& folder);

// Whether a folder's dictionary could be opened, without opening it: the module loads and the
// files are whole. The dictionary is always null.
OpenedReadings CheckReadings(const std::filesystem::path& folder);

// The system's dictionary, opened the first time it is asked for and kept until the end.
const OpenedReadings& SystemReadings();
