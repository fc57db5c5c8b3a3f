#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// What the info header of a BMP file says, in one form for every header kind.
struct BmpInfo {
  std::uint32_t headerSize = 0;  // 12 (OS/2), 40, 52, 56, 108 (V4) or 124 (V5)
  int width = 0;
  int height = 0;        // always positive
  bool topDown = false;  // a negative height: rows stored top-down
  int planes = 1;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t masks[4] = {};  // red, green, blue, alpha; 0 when not given
  int paletteEntries = 0;       // colours the table holds
  int paletteEntrySize = 4;     // 3 for OS/2 headers
  std::size_t masksSize = 0;    // bytes of bit-field masks after a 40-byte header
};

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

inline constexpr std::size_t kBmpFileHeaderSize = 14;
// Pictures above these are refused: no real picture is larger, and none may make the
// decoder allocate without bound.
inline constexpr int kMaxBmpSide = 16384;
inline constexpr long long kMaxBmpPixels = 1LL << 25;

// Reads and checks the info header at the start of info: the bytes from the info header up
// to the pixel array. Nothing when no decoder could draw such a picture safely.
std::optional<BmpInfo> ParseBmpInfo(std::span<const std::uint8_t> info);

// Bytes per row of an uncompressed picture, padded to four bytes.
std::size_t BmpRowBytes(const BmpInfo& info);

inline std::uint32_t ReadLe32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
inline std::uint16_t ReadLe16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
