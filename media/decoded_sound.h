#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A sound in one of the formats beside WAV (Ogg Vorbis, Opus, FLAC, MP3), decoded whole to
// interleaved 32-bit float samples.
struct DecodedSound {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;
};

// Nothing when the bytes are no sound that the decoders read, or one that would decode to
// more than the sound bound. More channels than a device takes keep their first two.
std::optional<DecodedSound> DecodeSound(std::string_view bytes);
