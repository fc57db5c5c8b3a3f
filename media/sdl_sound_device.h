#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "media/sound_device.h"

// Sound through SDL2: a WAV file, or one of the formats beside it, is decoded whole, then
// queued on one device.
class SdlSoundDevice : public SoundDevice {
 public:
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
  int Refuse();
  bool StartAudio();
  int OpenWav(std::string_view bytes);
  int OpenDecoded(std::string_view bytes);
  int OpenDevice(const SDL_AudioSpec& format);
  void Release();

  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  Uint8* wavSamples_ = nullptr;  // the audio library's, for a WAV
  std::vector<float> decoded_;   // ours, for the other formats
  const Uint8* samples_ = nullptr;
  Uint32 length_ = 0;
  std::string errorText_;
};
