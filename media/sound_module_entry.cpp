// What the sound module offers the program; every other symbol of the module is hidden.
#include "media/decoded_sound.h"
#include "media/sdl_sound_device.h"
#include "media/sound_module.h"

extern "C" __attribute__((visibility("default"))) SoundDevice* rendo_create_sound_device() {
  return new SdlSoundDevice;
}

extern "C" __attribute__((visibility("default"))) bool rendo_sound_decodes(const char* bytes,
                                                                           std::size_t size) {
  return DecodeSound(std::string_view(bytes, size)).has_value();
}
