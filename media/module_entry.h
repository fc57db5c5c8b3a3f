#pragma once

// What every run-time module exports: its version, which the program compares with its own,
// and one function that returns its table of C functions. Everything else stays hidden.
#define RENDO_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

#define RENDO_MODULE_VERSION_ENTRY \
  RENDO_MODULE_ENTRY const char* rendo_module_version() { return RENDO_VERSION; }

inline constexpr char kModuleVersionSymbol[] = "rendo_module_version";
