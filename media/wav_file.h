#pragma once

#include <optional>
#include <string>
#include <string_view>

// Checks a WAV file before the audio library reads it, and brings the kinds that library
// cannot play into one it can. The library allocates whatever a chunk claims before it
// reads it, so a file whose chunks claim more than it holds is refused here, as are broken
// format and sampler chunks and a rate that no device is opened at; like the library, only
// the first format and data chunks count. 64-bit float samples become 32-bit ones, a block
// alignment that is not the frame's is mended, and a file with more channels than a device
// takes keeps its first two (front left and right).
// Nothing when the file is refused; otherwise the bytes to hand to the library.
std::optional<std::string> PrepareWav(std::string_view bytes);

// A sound file larger than this is refused unread, like a missing one.
inline constexpr std::size_t kMaxSoundFileBytes = 512u << 20;
