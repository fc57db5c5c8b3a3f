#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How long a PCM WAV sounds, from its format and data chunks; nothing for a file without
// samples or with a chunk that claims more than the file holds.
std::optional<std::int64_t> WavMilliseconds(std::string_view bytes);
