// Bytes as a sound of the formats beside WAV, through the decoder that the sound module
// uses: Ogg Vorbis, Opus, FLAC and MP3 are told by their contents, not by a name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/decoded_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto sound = DecodeSound(std::string_view(reinterpret_cast<const char*>(data), size));
  if (sound && (sound->channels < 1 || sound->channels > 8 || sound->rate <= 0 ||
                sound->samples.size() % static_cast<std::size_t>(sound->channels) != 0)) {
    __builtin_trap();  // a decoded sound is always one that a device takes
  }
  return 0;
}
