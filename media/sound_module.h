#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "media/sound_device.h"

// The sound device and the sound decoders live in a module that is loaded when the first
// sound is to be played: a start pays nothing for SDL2 and the audio stack it pulls in.
// Found beside the program, or where the package installs it.
class ModuleSoundDevice : public SoundDevice {
 public:
  ModuleSoundDevice();
  ~ModuleSoundDevice() override;

  int Open(const std::string& name) override;
  int Play() override;
  int Close() override;
  std::string ErrorText(int error) override;

 private:
  std::unique_ptr<SoundDevice> device_;
  std::string loadError_;  // why the module could not be loaded, CP932
};

// Whether the bytes are a sound that the module's decoders read; false without the module.
bool SoundDecodes(std::string_view bytes);
