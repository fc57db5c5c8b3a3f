#include "media/sdl_sound_device.h"

#include <QFile>

#include "doc/file_bytes.h"
#include "media/qt_media_files.h"
#include "media/wav_file.h"
#include "text/qt_cp932.h"

SdlSoundDevice::~SdlSoundDevice() {
  Release();
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSoundDevice::Fail(Error error) {
  errorText_ = SDL_GetError();
  return error;
}

int SdlSoundDevice::Open(const std::string& name) {
  Release();
  const FileBytes file =
      ReadFileBytes(QFile::encodeName(MediaPath(name)).toStdString(), kMaxSoundFileBytes);
  const std::optional<std::string> wav =
      file.status == FileBytes::Status::kRead ? PrepareWav(file.bytes) : std::nullopt;
  if (!wav) {
    errorText_ = "not a waveform audio file";
    return kCannotOpen;
  }
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(kNoDevice);
    audioStarted_ = true;
  }
  SDL_AudioSpec format{};
  SDL_RWops* stream = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
  if (SDL_LoadWAV_RW(stream, 1, &format, &samples_, &length_) == nullptr) {
    samples_ = nullptr;
    return Fail(kCannotOpen);
  }
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    Release();
    return Fail(kNoDevice);
  }
  return kNone;
}

int SdlSoundDevice::Play() {
  SDL_ClearQueuedAudio(device_);
  if (SDL_QueueAudio(device_, samples_, length_) != 0) return Fail(kCannotPlay);
  SDL_PauseAudioDevice(device_, 0);
  return kNone;
}

int SdlSoundDevice::Close() {
  Release();
  return kNone;
}

std::string SdlSoundDevice::ErrorText(int) {
  // The view's message box shows at most 128 bytes of it.
  std::string text = ToCp932(QString::fromUtf8(errorText_.c_str()));
  if (text.size() > 128) text.resize(128);
  return text;
}

void SdlSoundDevice::Release() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  if (samples_ != nullptr) SDL_FreeWAV(samples_);
  samples_ = nullptr;
  length_ = 0;
}
