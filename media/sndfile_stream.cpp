/*
 * Decodes compressed sounds through libsndfile, from bytes in memory or from a file descriptor.
 * Both ways of opening end in Checked, which hands out a stream only after trial decoding and a
 * return to the first frame. Reading then moves one shared decoder position forward, so callers
 * take blocks in order and must rewind to play again. The same path serves IsPlayableSound, which
 * reads a bounded prefix and then asks whether the decoder failed.
 */
#include <algorithm>
#include <cstring>

#include <unistd.h>

#include "media/sndfile_stream.h"

namespace {

constexpr int kMaxDeviceChannels = 8;
// What the checker decodes of a sound: a bounded prefix, about a second and a half.
constexpr std::size_t kCheckedBlocks = 16;

}  // namespace

// The file's bytes, read in place through the library's virtual I/O.
struct SoundStream::MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;

  static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }
  static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); }
  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = Of(user);
    const sf_count_t base = whence == SEEK_CUR   ? file.position
                            : whence == SEEK_END ? Length(user)
                                                 : 0;
    // Keeps the position within 0 to the length, which Read relies on for its pointer: in 100
    // bytes, SEEK_END with -8 gives 92, and with +8 gives 100.
    file.position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
    return file.position;
  }
  static sf_count_t Read(void* to, sf_count_t count, void* user) {
    MemoryFile& file = Of(user);
    // A request past the end is cut to what is left: 64 wanted with 10 remaining copies 10, and
    // the next call returns 0.
    const sf_count_t got = std::clamp<sf_count_t>(Length(user) - file.position, 0, count);
    std::memcpy(to, file.bytes.data() + file.position, static_cast<std::size_t>(got));
    file.position += got;
    return got;
  }
  static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
  static sf_count_t Tell(void* user) { return Of(user).position; }
};

// Takes over the decoder handle, the memory and the descriptor. Up to 8 channels are played as
// they are; a file with 10 is played with 2, while info_ still says 10 for the decoding.
SoundStream::SoundStream(SNDFILE* sound, const SF_INFO& info, std::unique_ptr<MemoryFile> memory,
                         int fd)
    : memory_(std::move(memory)),
      fd_(fd),
      sound_(sound),
      info_(info),
      rate_(info.samplerate),
      channels_(info.channels > kMaxDeviceChannels ? 2 : info.channels) {}

// The decoder is closed first because it reads through the descriptor or through memory_, which as
// a member is destroyed only after this body.
SoundStream::~SoundStream() {
  sf_close(sound_);
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<SoundStream> SoundStream::FromBytes(std::string_view bytes) {
  // On the heap, since the library keeps this address as its user pointer; moving the unique_ptr
  // into the stream leaves the address unchanged.
  auto memory = std::make_unique<MemoryFile>(MemoryFile{bytes});
  SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, MemoryFile::Write,
                   MemoryFile::Tell};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, memory.get());
  return Checked(sound, info, std::move(memory), -1);
}

std::unique_ptr<SoundStream> SoundStream::FromDescriptor(int fd) {
  SF_INFO info{};
  // SF_FALSE leaves the descriptor to the stream's destructor, so that it is not closed twice.
  SNDFILE* sound = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
  if (sound == nullptr) {
    ::close(fd);
    return nullptr;
  }
  return Checked(sound, info, nullptr, fd);
}

std::unique_ptr<SoundStream> SoundStream::Checked(SNDFILE* sound, const SF_INFO& info,
                                                  std::unique_ptr<MemoryFile> memory, int fd) {
  if (sound == nullptr) return nullptr;
  // Built before the checks, so that each refusal below releases the decoder, and the descriptor
  // if there is one, through the destructor.
  std::unique_ptr<SoundStream> stream(new SoundStream(sound, info, std::move(memory), fd));
  if (info.samplerate <= 0 || info.channels <= 0 || info.frames <= 0) return nullptr;
  // Sized by the file's channels, not the played ones, because the decoder writes whole frames of
  // the file here.
  stream->block_.resize(kBlockFrames * static_cast<std::size_t>(info.channels));
  // The trial decoding leaves the position away from the start, so a stream that cannot go back is
  // refused too.
  if (!stream->DecodesAtBothEnds() || !stream->Rewind()) return nullptr;
  return stream;
}

// A sound cut short or broken after its headers shows at its first block or at its end.
// Only a FLAC's end is looked at: an MP3 states no length of its own, and seeking in a
// damaged Ogg stream can keep the decoder searching without end.
bool SoundStream::DecodesAtBothEnds() {
  if (sf_readf_float(sound_, block_.data(), kBlockFrames) <= 0 || Failed()) return false;
  const bool statesLength = (info_.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_FLAC;
  const auto block = static_cast<sf_count_t>(kBlockFrames);
  if (!info_.seekable || !statesLength || info_.frames <= 2 * block) return true;
  // With 10000 frames the seek goes to 5904 and exactly 4096 frames must follow. Files of at most
  // 8192 frames have already passed on their first block.
  const sf_count_t lastBlock = info_.frames - block;
  if (sf_seek(sound_, lastBlock, SEEK_SET) != lastBlock) return false;
  sf_count_t got = 0;
  // Reads until the decoder gives nothing more, so frames beyond the stated length count as a
  // mismatch just as missing ones do.
  for (sf_count_t read; (read = sf_readf_float(sound_, block_.data(), block)) > 0;) got += read;
  return got == block && !Failed();
}

bool SoundStream::Rewind() { return sf_seek(sound_, 0, SEEK_SET) == 0; }

bool SoundStream::Failed() const { return sf_error(sound_) != SF_ERR_NO_ERROR; }

std::size_t SoundStream::Read(float* out, std::size_t frames) {
  if (channels_ == info_.channels) {
    const sf_count_t got = sf_readf_float(sound_, out, static_cast<sf_count_t>(frames));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  // The first two channels of each frame, a block at a time.
  std::size_t done = 0;
  while (done < frames) {
    // Never more than block_ holds, however many frames the caller asks for.
    const auto want = static_cast<sf_count_t>(std::min(frames - done, kBlockFrames));
    const sf_count_t got = sf_readf_float(sound_, block_.data(), want);
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      // Samples are interleaved: with 10 channels, frame 3 starts at sample 30 and its first two
      // go to out at (done + 3) * 2.
      const float* frame = block_.data() + f * info_.channels;
      std::copy(frame, frame + channels_, out + (done + static_cast<std::size_t>(f)) * channels_);
    }
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool IsPlayableSound(std::string_view bytes) {
  const std::unique_ptr<SoundStream> stream = SoundStream::FromBytes(bytes);
  if (!stream) return false;
  std::vector<float> block(SoundStream::kBlockFrames *
                           static_cast<std::size_t>(stream->Channels()));
  for (std::size_t i = 0; i < kCheckedBlocks; ++i) {
    // A short block is either the end or an error; Failed below tells them apart, so a sound
    // shorter than 16 blocks still passes.
    if (stream->Read(block.data(), SoundStream::kBlockFrames) < SoundStream::kBlockFrames) break;
  }
  return !stream->Failed();
}
