#pragma once

#include <cstddef>
#include <string>

// One waveform-audio device at a time. Results are 0 for done or an error code.
class SoundDevice {
 public:
  enum Error : int { kNone = 0, kCannotOpen = 1, kNoDevice = 2, kCannotPlay = 3 };

  virtual ~SoundDevice() = default;
  // Opens a device on the file (a CP932 name as the view builds it).
  virtual int Open(const std::string& name) = 0;
  // Starts the sound from its beginning and returns without waiting for its end.
  virtual int Play() = 0;
  // Closes the device, which stops the sound.
  virtual int Close() = 0;
  // The audio library's text for an error code, CP932 bytes, whole characters of at most
  // kErrorTextBytes: what the view's message box shows.
  static constexpr std::size_t kErrorTextBytes = 128;
  virtual std::string ErrorText(int error) = 0;
};
