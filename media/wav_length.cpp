/*
 * Walks a WAV file's chunks and divides the size of the first data chunk by the byte rate of the
 * format chunk before it.
 */
#include "media/wav_length.h"

namespace {

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<std::int64_t> WavMilliseconds(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    return std::nullopt;
  }
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = Le32(bytes, at + 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    // The byte rate lies 8 bytes into the chunk's content, after its 8-byte header.
    if (id == "fmt " && size >= 16) byteRate = Le32(bytes, at + 16);
    if (id == "data") {
      if (byteRate == 0 || size == 0) return std::nullopt;
      // Multiplied in 64 bits before dividing: 352800 bytes at 176400 a second give 2000.
      return static_cast<std::int64_t>(size * 1000 / byteRate);
    }
    // An odd-sized chunk is followed by one padding byte.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}
