/*
 * Forwards sound calls to a library loaded with dlopen. Module() tries the candidate paths in
 * order, once for the process, and stops at the first library that has both entry points;
 * ModuleSoundDevice and SoundDecodes share that result. A device object is made during Open, so
 * Play and Close before it answer without the library.
 */
#include "media/sound_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "media/module_paths.h"

namespace {

using CreateDevice = SoundDevice* (*)();
using Decodes = bool (*)(const char*, std::size_t);

struct SoundModule {
  CreateDevice createDevice = nullptr;
  Decodes decodes = nullptr;
  std::string error;
};

// Loaded once, on first use, and kept until the program ends.
const SoundModule& Module() {
  static const SoundModule module = [] {
    SoundModule loaded;
    for (const std::filesystem::path& path :
         ModulePaths(RENDO_SOUND_MODULE, RENDO_SOUND_MODULE_INSTALLED)) {
      void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        // Overwritten by each failure, so when no candidate works the text is that of the last one
        // tried.
        loaded.error = ::dlerror();
        continue;
      }
      loaded.createDevice =
          reinterpret_cast<CreateDevice>(::dlsym(handle, "rendo_create_sound_device"));
      loaded.decodes = reinterpret_cast<Decodes>(::dlsym(handle, "rendo_sound_decodes"));
      if (loaded.createDevice != nullptr && loaded.decodes != nullptr) return loaded;
      loaded.error = "the sound module lacks its entry points";
    }
    return loaded;
  }();
  return module;
}

}  // namespace

ModuleSoundDevice::ModuleSoundDevice() = default;
ModuleSoundDevice::~ModuleSoundDevice() = default;

int ModuleSoundDevice::Open(const std::string& name) {
  if (!device_) {
    const SoundModule& module = Module();
    if (module.createDevice == nullptr) {
      // Cut to 128 bytes here, so ErrorText can return it as it is.
      loadError_ = module.error.substr(0, 128);
      return kNoDevice;
    }
    device_.reset(module.createDevice());
  }
  return device_->Open(name);
}

int ModuleSoundDevice::Play() { return device_ ? device_->Play() : kCannotPlay; }
int ModuleSoundDevice::Close() { return device_ ? device_->Close() : kNone; }

std::string ModuleSoundDevice::ErrorText(int error) {
  return device_ ? device_->ErrorText(error) : loadError_;
}

bool SoundDecodes(std::string_view bytes) {
  const SoundModule& module = Module();
  // Without a decoder entry the answer is false, the same as for bytes the decoders reject.
  return module.decodes != nullptr && module.decodes(bytes.data(), bytes.size());
}
