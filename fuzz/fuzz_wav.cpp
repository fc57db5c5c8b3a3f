// WAV bytes through the open path: the chunk check, then the audio library's loader.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto wav = PrepareWav(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!wav) return 0;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size()));
  if (SDL_LoadWAV_RW(stream, 1, &format, &samples, &length) != nullptr) SDL_FreeWAV(samples);
  return 0;
}
