/*
 * Decodes a whole sound held in memory to interleaved floats with libsndfile. DecodeSound opens
 * the bytes through callbacks that share one MemoryFile and its position, then reads block after
 * block and appends the kept channels until the end, an error or the size bound. A sound that
 * fails on the way yields nullopt, not the part decoded so far.
 */
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "media/decoded_sound.h"
#include "media/wav_file.h"

namespace {

constexpr int kMaxDeviceChannels = 8;
constexpr sf_count_t kFramesAtATime = 4096;

// The file's bytes, read in place through the library's virtual I/O.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;
};

sf_count_t Length(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t base = whence == SEEK_CUR   ? file->position
                          : whence == SEEK_END ? Length(user)
                                               : 0;
  // Clamped so that Read never starts outside the bytes: of 100 bytes, 20 on from 90 gives 100.
  file->position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
  return file->position;
}

sf_count_t Read(void* to, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t got = std::clamp<sf_count_t>(Length(user) - file->position, 0, count);
  std::memcpy(to, file->bytes.data() + file->position, static_cast<std::size_t>(got));
  file->position += got;
  return got;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->position; }

}  // namespace

std::optional<DecodedSound> DecodeSound(std::string_view bytes) {
  MemoryFile file{bytes};
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (sound == nullptr) return std::nullopt;
  DecodedSound decoded;
  // Above 8 channels only the first two are kept; a frame still spans info.channels floats in the
  // read buffer.
  const int kept = info.channels > kMaxDeviceChannels ? 2 : info.channels;
  const std::size_t maxSamples = kMaxSoundFileBytes / sizeof(float);
  bool ok = info.samplerate > 0 && info.channels > 0;
  // The fallback of 1 keeps a bad channel count from sizing the buffer.
  std::vector<float> frames(static_cast<std::size_t>(kFramesAtATime) * (ok ? info.channels : 1));
  while (ok) {
    const sf_count_t got = sf_readf_float(sound, frames.data(), kFramesAtATime);
    if (got <= 0) break;
    if (decoded.samples.size() + static_cast<std::size_t>(got) * kept > maxSamples) {
      ok = false;
      break;
    }
    for (sf_count_t f = 0; f < got; ++f) {
      const float* frame = frames.data() + f * info.channels;
      decoded.samples.insert(decoded.samples.end(), frame, frame + kept);
    }
  }
  // A read of 0 can mean the end or an error; sf_error tells them apart and needs the handle still
  // open.
  ok = ok && sf_error(sound) == SF_ERR_NO_ERROR && !decoded.samples.empty();
  sf_close(sound);
  if (!ok) return std::nullopt;
  decoded.rate = info.samplerate;
  decoded.channels = kept;
  return decoded;
}
