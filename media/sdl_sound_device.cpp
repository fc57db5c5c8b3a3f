#include "media/sdl_sound_device.h"

#include <QFile>

#include "doc/file_bytes.h"
#include "media/decoded_sound.h"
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

int SdlSoundDevice::Refuse() {
  errorText_ = "not a waveform audio file";
  return kCannotOpen;
}

bool SdlSoundDevice::StartAudio() {
  if (!audioStarted_) audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return audioStarted_;
}

// A .wav is checked chunk by chunk, then read by the audio library; the other formats are
// decoded whole first. Either is refused before the audio library starts.
int SdlSoundDevice::Open(const std::string& name) {
  Release();
  const FileBytes file =
      ReadFileBytes(QFile::encodeName(MediaPath(name)).toStdString(), kMaxSoundFileBytes);
  if (file.status != FileBytes::Status::kRead) return Refuse();
  return IsWavName(name) ? OpenWav(file.bytes) : OpenDecoded(file.bytes);
}

int SdlSoundDevice::OpenWav(std::string_view bytes) {
  const std::optional<std::string> wav = PrepareWav(bytes);
  if (!wav) return Refuse();
  if (!StartAudio()) return Fail(kNoDevice);
  SDL_AudioSpec format{};
  SDL_RWops* stream = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
  if (SDL_LoadWAV_RW(stream, 1, &format, &wavSamples_, &length_) == nullptr) {
    wavSamples_ = nullptr;
    return Fail(kCannotOpen);
  }
  samples_ = wavSamples_;
  return OpenDevice(format);
}

int SdlSoundDevice::OpenDecoded(std::string_view bytes) {
  std::optional<DecodedSound> sound = DecodeSound(bytes);
  if (!sound) return Refuse();
  if (!StartAudio()) return Fail(kNoDevice);
  decoded_ = std::move(sound->samples);
  samples_ = reinterpret_cast<const Uint8*>(decoded_.data());
  length_ = static_cast<Uint32>(decoded_.size() * sizeof(float));
  SDL_AudioSpec format{};
  format.freq = sound->rate;
  format.format = AUDIO_F32SYS;
  format.channels = static_cast<Uint8>(sound->channels);
  format.samples = 4096;
  return OpenDevice(format);
}

int SdlSoundDevice::OpenDevice(const SDL_AudioSpec& format) {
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
  if (wavSamples_ != nullptr) SDL_FreeWAV(wavSamples_);
  wavSamples_ = nullptr;
  decoded_ = {};
  samples_ = nullptr;
  length_ = 0;
}
