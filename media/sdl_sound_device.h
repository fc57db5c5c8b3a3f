#pragma once

#include <SDL.h>

#include <string>

#include "media/sound_device.h"

// Waveform audio through SDL2: the WAV file is decoded whole, then queued on one device.
class SdlSoundDevice : public SoundDevice {
 public:
  enum Error : int { kNone = 0, kCannotOpen = 1, kNoDevice = 2, kCannotPlay = 3 };

  SdlSoundDevice() = default;
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  int Open(const std::string& name) override;
  int Play() override;
  int Close() override;
  std::string ErrorText(int error) override;
  SDL_AudioDeviceID Device() const { return device_; }

 private:
  int Fail(Error error);
  void Release();

  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  Uint8* samples_ = nullptr;
  Uint32 length_ = 0;
  std::string errorText_;
};
