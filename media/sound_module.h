#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "doc/message_box.h"
#include "media/sound_device.h"

// The sound device and the sound decoders live in a module that is loaded when the first
// sound is to be played: a start pays nothing for SDL2 and the audio stack it pulls in.
// It is looked for only where the program itself is (beside it, or where the package
// installs it), is checked whole before it is loaded, and must be of the program's version.
// A module that cannot be used is told once, in a message box, at the first sound.
class ModuleSoundDevice : public SoundDevice {
 public:
  explicit ModuleSoundDevice(MessageBox& messageBox);
  ~ModuleSoundDevice() override;

  int Open(const std::string& name) override;
  int Play() override;
  int Close() override;
  std::string ErrorText(int error) override;

 private:
  MessageBox& messageBox_;
  std::unique_ptr<SoundDevice> device_;
  std::string loadError_;  // why the module could not be loaded, CP932
};

// Whether the bytes are a sound that the module's decoders read; nothing without a module.
std::optional<bool> SoundDecodes(std::string_view bytes);

// Why the module cannot be used ("音声モジュール … を読み込めません: …", UTF-8); empty when
// it can.
std::string SoundModuleProblem();
