#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "media/sound_device.h"

class SoundStream;

// Sound through SDL2 on one device: a WAV file is read whole and queued; the formats
// beside it are decoded a block at a time, as the device takes them, so that neither the
// open nor the playing holds more than a block decoded.
class SdlSoundDevice : public SoundDevice {
 public:
  SdlSoundDevice();
  ~SdlSoundDevice() override;
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  int Open(const std::string& name) override;
  int Play() override;
  int Close() override;
  std::string ErrorText(int error) override;

  // Whether the device has taken the sound's first samples, and all of them.
  bool Started() const;
  bool Finished() const;
  SDL_AudioDeviceID Device() const { return device_; }

 private:
  int Fail(Error error);
  int Refuse();
  bool StartAudio();
  int OpenWav(std::string_view bytes);
  int OpenStream(const std::string& path);
  int OpenDevice(const SDL_AudioSpec& format);
  void Release();
  // The device's callback, on its own thread: the next block of the stream, then silence.
  static void Feed(void* device, Uint8* buffer, int length);

  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  Uint8* wavSamples_ = nullptr;  // the audio library's, for a WAV
  Uint32 length_ = 0;
  std::unique_ptr<SoundStream> stream_;  // for the other formats
  std::atomic<int> blocksTaken_ = 0;     // since the last Play
  std::atomic<bool> streamEnded_ = false;
  std::atomic<bool> endTaken_ = false;  // a block after the stream's end has been taken
  std::string errorText_;
};
