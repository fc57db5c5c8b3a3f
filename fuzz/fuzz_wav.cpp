// WAV bytes through the open path: the chunk check, then the audio library's loader. A
// file that is taken is one a device plays (SDL converts it to a device's format), and
// of PCM or float its length is that of the whole frames its data chunk holds.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/wav_file.h"

namespace {

std::uint32_t Le(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The format code (an extensible format's sub-format), channels and bits of the fmt chunk,
// and the size of the data chunk, as the file states them.
struct Stated {
  std::uint32_t code = 0, channels = 0, bits = 0, data = 0;
};

Stated StatedBy(std::string_view wav) {
  Stated stated;
  bool fmt = false, data = false;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::string_view id = wav.substr(at, 4);
    const std::uint32_t size = Le(wav, at + 4, 4);
    if (id == "fmt " && !fmt && size >= 16 && at + 8 + size <= wav.size()) {
      fmt = true;
      stated.code = Le(wav, at + 8, 2);
      stated.channels = Le(wav, at + 10, 2);
      stated.bits = Le(wav, at + 22, 2);
      if (stated.code == 0xFFFE && size >= 40) stated.code = Le(wav, at + 32, 2);
    } else if (id == "data" && !data) {
      data = true;
      stated.data = size;
    }
    at += 8 + static_cast<std::size_t>(size) + size % 2;
  }
  return stated;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto wav = PrepareWav(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!wav) return 0;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
  if (SDL_LoadWAV_RW(stream, 1, &format, &samples, &length) == nullptr) return 0;
  SDL_FreeWAV(samples);
  SDL_AudioCVT convert;
  if (format.freq <= 0 || format.channels < 1 || format.channels > 8 ||
      SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, 2,
                        48000) < 0) {
    __builtin_trap();
  }
  const std::uint32_t frameOut = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (length % frameOut != 0) __builtin_trap();
  const Stated stated = StatedBy(*wav);
  if ((stated.code == 1 || stated.code == 3) && stated.bits % 8 == 0 && stated.bits > 0) {
    const std::uint32_t frameIn = stated.bits / 8 * stated.channels;
    if (length != stated.data / frameIn * frameOut) __builtin_trap();
  }
  return 0;
}
