// What the sound module offers the program; every other symbol of the module is hidden.
#include "media/module_entry.h"
#include "media/sdl_sound_device.h"
#include "media/sndfile_stream.h"
#include "media/sound_module_entries.h"

// Completes the type that the entry table only names, so callers hold it by pointer alone.
struct RendoSoundDevice {
  SdlSoundDevice device;
  // Owns the characters whose address error_text returns; ErrorText gives a temporary string that
  // would be gone by then.
  std::string errorText;
};

namespace {

// The lambdas capture nothing and so convert to plain function pointers. Both create and destroy
// run here, which keeps new and delete on the module's side.
const RendoSoundEntries kEntries = {
    .create = [] { return new RendoSoundDevice; },
    .destroy = [](RendoSoundDevice* sound) { delete sound; },
    .open = [](RendoSoundDevice* sound, const char* name,
               size_t size) { return sound->device.Open(std::string(name, size)); },
    .play = [](RendoSoundDevice* sound) { return sound->device.Play(); },
    .close = [](RendoSoundDevice* sound) { return sound->device.Close(); },
    .error_text =
        [](RendoSoundDevice* sound, int error) {
          sound->errorText = sound->device.ErrorText(error);
          return sound->errorText.c_str();
        },
    .decodes = [](const char* bytes,
                  size_t size) { return IsPlayableSound(std::string_view(bytes, size)); },
};

}  // namespace

RENDO_MODULE_VERSION_ENTRY

RENDO_MODULE_ENTRY const void* rendo_sound_entries() { return &kEntries; }
