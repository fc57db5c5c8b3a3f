#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "doc/message_box.h"
#include "media/sound_device.h"

struct RendoSoundDevice;

// The sound device and the sound decoders live in a module that is loaded when the first
// sound is to be played: a start pays nothing for SDL2 and the audio stack it pulls in.
// It is loaded by the program's one module loader (media/module_loader.h).
// A module that cannot be used is told once, in a message box, at the first sound.
class ModuleSoundDevice : public SoundDevice {
 public:
  explicit ModuleSoundDevice(MessageBox& messageBox);
  ~ModuleSoundDevice() override;
  ModuleSoundDevice(const ModuleSoundDevice&) = delete;
  ModuleSoundDevice& operator=(const ModuleSoundDevice&) = delete;

  int Open(const std::string& name) override;
  int Play() override;
  int Close() override;
  std::string ErrorText(int error) override;

 private:
  MessageBox& messageBox_;
  RendoSoundDevice* device_ = nullptr;  // the module's, made at the first open
  std::string loadError_;               // why the module could not be loaded, CP932
};

// Whether the bytes are a sound that the module's decoders read; nothing without a module.
std::optional<bool> SoundDecodes(std::string_view bytes);

// Why the module cannot be used ("音声モジュール … を読み込めません: …", UTF-8); empty when
// it can.
std::string SoundModuleProblem();
