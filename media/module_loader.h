#pragma once

#include <filesystem>
#include <string>

// The one loader of the program's run-time modules: the sound device
// (media/qt_sound_module.cpp), the printer (print/qt_printer_module.cpp) and the results
// window's chart (app/rate_chart.cpp). A module is looked for only where the program is
// (media/module_paths.h), is checked whole before it is mapped, must be of the program's own
// version, and offers one table of C functions (media/module_entry.h): no C++ object of
// either side crosses.

enum class ModuleRefusal {
  kNone,
  kNowhere,       // the program's own place is not known
  kMissing,       // no candidate exists
  kCannotOpen,    // detail: the system's text
  kNotLibrary,    // not a shared object of this machine
  kTruncated,     // cut short: mapping it would kill the program
  kCannotLoad,    // detail: the dynamic loader's text
  kNoEntry,       // a library, but not this module
  kOtherVersion,  // detail: the module's version
};

struct LoadedModule {
  const void* entries = nullptr;  // the module's table; null when refused
  std::filesystem::path path;     // the file used or refused: the first candidate there
  ModuleRefusal refusal = ModuleRefusal::kNone;
  std::string detail;
};

// Loads fileName and asks its entriesSymbol for its table. The handle of a module that is
// used stays open until the program ends; a refused one is closed.
LoadedModule LoadModule(const char* fileName, const char* entriesSymbol);

// The table of a loaded module, as its own type; null when refused.
template <typename Entries>
const Entries* EntriesOf(const LoadedModule& module) {
  return static_cast<const Entries*>(module.entries);
}
