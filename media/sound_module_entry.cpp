// What the sound module offers the program; every other symbol of the module is hidden.
#include "media/sdl_sound_device.h"
#include "media/sound_module.h"
#include "media/sound_stream.h"

#define RENDO_SOUND_ENTRY extern "C" __attribute__((visibility("default")))

// The program loads only a module of its own version.
RENDO_SOUND_ENTRY const char* rendo_sound_module_version() { return RENDO_VERSION; }

RENDO_SOUND_ENTRY SoundDevice* rendo_create_sound_device() { return new SdlSoundDevice; }

RENDO_SOUND_ENTRY bool rendo_sound_decodes(const char* bytes, std::size_t size) {
  return IsPlayableSound(std::string_view(bytes, size));
}
