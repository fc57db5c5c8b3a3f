#pragma once

#include <stddef.h>

// The sound module's table (media/sdl_sound_module_entry.cpp), as the program calls it
// (media/qt_sound_module.cpp). Names and texts are CP932 bytes; a device is the module's.
extern "C" {
struct RendoSoundDevice;

struct RendoSoundEntries {
  RendoSoundDevice* (*create)();
  void (*destroy)(RendoSoundDevice* device);
  // As SoundDevice's: 0 for done or an error code.
  int (*open)(RendoSoundDevice* device, const char* name, size_t size);
  int (*play)(RendoSoundDevice* device);
  int (*close)(RendoSoundDevice* device);
  // The text for an error code, NUL-terminated, kept until the device's next call.
  const char* (*error_text)(RendoSoundDevice* device, int error);
  // Whether the bytes are a sound that the module's decoders read.
  bool (*decodes)(const char* bytes, size_t size);
};
}

inline constexpr char kSoundEntriesSymbol[] = "rendo_sound_entries";
