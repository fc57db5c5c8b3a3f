/*
 * Plays one sound at a time through SDL, in one of two ways. A .wav is loaded whole and queued;
 * another format is decoded block by block in Feed, which SDL calls from its audio thread. Whether
 * stream_ is set tells the two apart in Play, Started and Finished. For a stream, Feed reports
 * progress to them through the block count and the end flags.
 */
#include "media/sdl_sound_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

#include "doc/file_bytes.h"
#include "media/qt_media_files.h"
#include "media/sndfile_stream.h"
#include "media/wav_file.h"
#include "text/cp932.h"
#include "text/qt_cp932.h"

namespace {

// A regular file within the sound bound, opened for reading; -1 for anything else.
int OpenSoundFile(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
  // terminal from becoming the controlling one. The checks then use the descriptor, so they apply
  // to the very file that was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::uint64_t>(info.st_size) > kMaxSoundFileBytes) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

SdlSoundDevice::SdlSoundDevice() = default;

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

// The audio library would otherwise take SIGINT and SIGTERM for its own quit event, which
// nothing here reads: the program would no longer end on them.
bool SdlSoundDevice::StartAudio() {
  if (!audioStarted_) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A failure leaves the flag false, so the next Open tries again. A success is paired with the
    // one SDL_QuitSubSystem in the destructor.
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  return audioStarted_;
}

// A .wav is checked chunk by chunk, then read by the audio library; the other formats are
// checked at both ends by their decoder. Either is refused before the audio library starts.
int SdlSoundDevice::Open(const std::string& name) {
  Release();
  const std::string path = QFile::encodeName(MediaPath(name)).toStdString();
  if (!IsWavName(name)) return OpenStream(path);
  const FileBytes file = ReadFileBytes(path, kMaxSoundFileBytes);
  if (file.status != FileBytes::Status::kRead) return Refuse();
  return OpenWav(file.bytes);
}

int SdlSoundDevice::OpenWav(std::string_view bytes) {
  const std::optional<std::string> wav = PrepareWav(bytes);
  if (!wav) return Refuse();
  if (!StartAudio()) return Fail(kNoDevice);
  SDL_AudioSpec format{};
  SDL_RWops* stream = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
  // The stream reads wav in place, so wav must live until this returns. The 1 makes SDL close the
  // stream, on failure too.
  if (SDL_LoadWAV_RW(stream, 1, &format, &wavSamples_, &length_) == nullptr) {
    wavSamples_ = nullptr;
    return Fail(kCannotOpen);
  }
  return OpenDevice(format);
}

int SdlSoundDevice::OpenStream(const std::string& path) {
  const int fd = OpenSoundFile(path);
  if (fd < 0) return Refuse();
  stream_ = SoundStream::FromDescriptor(fd);
  if (!stream_) return Refuse();
  if (!StartAudio()) {
    stream_.reset();
    return Fail(kNoDevice);
  }
  SDL_AudioSpec format{};
  format.freq = stream_->Rate();
  format.format = AUDIO_F32SYS;
  format.channels = static_cast<Uint8>(stream_->Channels());
  format.samples = static_cast<Uint16>(SoundStream::kBlockFrames);
  // With a callback SDL pulls the samples. OpenWav's format has none, and SDL_QueueAudio works
  // only on such a device.
  format.callback = Feed;
  format.userdata = this;
  return OpenDevice(format);
}

int SdlSoundDevice::OpenDevice(const SDL_AudioSpec& format) {
  // Allowing no changes makes SDL convert for the hardware, so Feed can rely on the format asked
  // for. The device opens paused, and Play starts it.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    Release();
    return Fail(kNoDevice);
  }
  return kNone;
}

void SdlSoundDevice::Feed(void* device, Uint8* buffer, int length) {
  auto& self = *static_cast<SdlSoundDevice*>(device);
  auto* out = reinterpret_cast<float*>(buffer);
  const auto channels = static_cast<std::size_t>(self.stream_->Channels());
  // For stereo, 4096 bytes are 4096 / 4 / 2 = 512 frames.
  const std::size_t frames = static_cast<std::size_t>(length) / sizeof(float) / channels;
  std::size_t got = 0;
  // The end is told one call late: the call that runs short sets streamEnded_ and still delivers
  // the last samples, and the next one sets endTaken_.
  if (self.streamEnded_) {
    self.endTaken_ = true;
  } else {
    while (got < frames) {
      const std::size_t read = self.stream_->Read(out + got * channels, frames - got);
      if (read == 0) break;
      got += read;
    }
    if (got < frames) self.streamEnded_ = true;
  }
  // SDL expects the whole buffer to be written, so the frames that were not decoded become
  // silence.
  std::fill(out + got * channels, out + frames * channels, 0.0f);
  ++self.blocksTaken_;
}

int SdlSoundDevice::Play() {
  if (stream_) {
    // Keeps Feed out while the stream is rewound and the marks are reset. If the rewind fails,
    // streamEnded_ makes Feed give silence rather than read on.
    SDL_LockAudioDevice(device_);
    const bool rewound = stream_->Rewind();
    blocksTaken_ = 0;
    streamEnded_ = !rewound;
    endTaken_ = false;
    SDL_UnlockAudioDevice(device_);
    if (!rewound) {
      errorText_ = "cannot rewind the sound";
      return kCannotPlay;
    }
  } else {
    // Drops what is left of an earlier Play, so that the sound starts again from its beginning
    // instead of after the remainder.
    SDL_ClearQueuedAudio(device_);
    if (SDL_QueueAudio(device_, wavSamples_, length_) != 0) return Fail(kCannotPlay);
  }
  SDL_PauseAudioDevice(device_, 0);
  return kNone;
}

bool SdlSoundDevice::Started() const {
  // Play queues length_ bytes, so after it a smaller queue means that the device has begun to take
  // them.
  return stream_ ? blocksTaken_ > 0 : SDL_GetQueuedAudioSize(device_) < length_;
}

bool SdlSoundDevice::Finished() const {
  return stream_ ? endTaken_.load() : SDL_GetQueuedAudioSize(device_) == 0;
}

int SdlSoundDevice::Close() {
  Release();
  return kNone;
}

std::string SdlSoundDevice::ErrorText(int) {
  return std::string(
      cp932::Prefix(ToCp932(QString::fromUtf8(errorText_.c_str())), kErrorTextBytes));
}

// The device goes first: its callback reads the stream until the close returns.
void SdlSoundDevice::Release() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  // Each handle is cleared once it is freed, so a second Release, such as the destructor's after
  // Close, does nothing.
  device_ = 0;
  if (wavSamples_ != nullptr) SDL_FreeWAV(wavSamples_);
  wavSamples_ = nullptr;
  length_ = 0;
  stream_.reset();
}
