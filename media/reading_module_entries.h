#pragma once

#include <stddef.h>

// The reading module's table (media/mecab_reading_module_entry.cpp), as the program calls it
// (media/reading_module.cpp). Texts are UTF-8; a dictionary is the module's.
extern "C" {
struct RendoReadingDictionary;

typedef void (*RendoTakeWord)(void* context, size_t begin, size_t end, const char* reading,
                              size_t readingSize);

struct RendoReadingEntries {
  // The dictionary of a folder that media/dictionary_files.h has found whole; null with
  // the analyser's reason, NUL-terminated, in error.
  RendoReadingDictionary* (*open)(const char* folder, char* error, size_t errorSize);
  void (*close)(RendoReadingDictionary* dictionary);
  // Calls take for each word of the text, in order, with its bytes and its reading.
  void (*words)(RendoReadingDictionary* dictionary, const char* text, size_t size,
                RendoTakeWord take, void* context);
};
}

inline constexpr char kReadingEntriesSymbol[] = "rendo_reading_entries";
