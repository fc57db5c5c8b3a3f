/*
 * Walks the chunks by their headers alone, stepping over their contents, and stops once fewer than
 * eight bytes are left.
 */
#include "media/wav_chunks.h"

#include <cstdint>

namespace {

std::uint32_t ReadLe32(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
  };
  return byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
}

}  // namespace

bool WavChunksFit(std::string_view bytes) {
  constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8;
  if (bytes.size() < kRiffHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return false;
  }
  bool format = false, data = false;
  std::size_t at = kRiffHeader;
  while (bytes.size() - at >= kChunkHeader) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = ReadLe32(bytes, at + 4);
    at += kChunkHeader;
    // The offset never passes the end, so this subtraction and the one in the loop condition
    // cannot wrap. A chunk that claims 100 bytes where 60 are left is refused here.
    if (size > bytes.size() - at) return false;
    format = format || id == "fmt ";
    data = data || id == "data";
    at += size;
    if (size % 2 == 1 && at < bytes.size()) ++at;  // chunks are padded to even sizes
  }
  return format && data;
}
