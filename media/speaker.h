#pragma once

#include <functional>
#include <string>

// Speaks Japanese text that has no recording: the sound is made off the window's thread and
// handed back as a sound file for the one sound device to play.
class Speaker {
 public:
  using Ready = std::function<void(const std::string& soundName)>;

  virtual ~Speaker() = default;
  // Whether anything can be said: an engine, its dictionary and a voice are there.
  virtual bool CanSpeak() const = 0;
  // Makes the sound of text (CP932, one line) and hands its file name (CP932, as the view
  // names sounds) to ready on the window's thread, unless Stop comes first. What fails is
  // told once by the speaker itself; ready is then not called.
  virtual void Say(const std::string& text, Ready ready) = 0;
  // Stops the sound being made; the sound device's own sound is the caller's to close.
  virtual void Stop() = 0;
  // Whether the last text is still being made or still sounding.
  virtual bool Busy() const = 0;
};
