/*
 * Reads the info header kinds into one BmpInfo and rejects what the decoders do not handle.
 * ParseBmpInfo works in a fixed order: header size, dimensions, depth with compression, masks,
 * then colour count, the later steps relying on the checks before them. BmpRowBytes gives the row
 * stride used to measure and walk uncompressed pixels.
 */
#include "media/bmp_header.h"

#include <algorithm>

namespace {

bool IsKnownHeaderSize(std::uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool IsPaletteDepth(int bitCount) {
  return bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8;
}

// Whether the bit count and the compression go together.
bool IsDecodable(const BmpInfo& info) {
  switch (info.compression) {
    case BI_RGB:
      return IsPaletteDepth(info.bitCount) || info.bitCount == 16 || info.bitCount == 24 ||
             info.bitCount == 32;
    case BI_RLE8:
      return info.bitCount == 8 && !info.topDown;
    case BI_RLE4:
      return info.bitCount == 4 && !info.topDown;
    case BI_BITFIELDS:
      return info.bitCount == 16 || info.bitCount == 32;
    default:
      return false;
  }
}

void DefaultMasks(BmpInfo& info) {
  // Bit-field pictures keep the masks they brought; for 16 bits the defaults are 5 bits a channel.
  if (info.compression != BI_RGB) return;
  if (info.bitCount == 16) {
    info.masks[0] = 0x7C00, info.masks[1] = 0x03E0, info.masks[2] = 0x001F;
  } else if (info.bitCount == 24 || info.bitCount == 32) {
    info.masks[0] = 0xFF0000, info.masks[1] = 0x00FF00, info.masks[2] = 0x0000FF;
  }
  info.masks[3] = 0;
}

}  // namespace

std::optional<BmpInfo> ParseBmpInfo(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) return std::nullopt;
  BmpInfo info;
  info.headerSize = ReadLe32(bytes, 0);
  if (!IsKnownHeaderSize(info.headerSize) || bytes.size() < info.headerSize) return std::nullopt;
  // Wider than the field, so that negating -2147483648 cannot overflow.
  long long height = 0;
  if (info.headerSize == 12) {
    // These fields are unsigned 16-bit values, so such a picture is bottom-up.
    info.width = ReadLe16(bytes, 4);
    height = ReadLe16(bytes, 6);
    info.planes = ReadLe16(bytes, 8);
    info.bitCount = ReadLe16(bytes, 10);
    info.paletteEntrySize = 3;
  } else {
    info.width = static_cast<std::int32_t>(ReadLe32(bytes, 4));
    height = static_cast<std::int32_t>(ReadLe32(bytes, 8));
    info.planes = ReadLe16(bytes, 12);
    info.bitCount = ReadLe16(bytes, 14);
    info.compression = ReadLe32(bytes, 16);
  }
  info.topDown = height < 0;
  if (info.topDown) height = -height;
  if (info.width <= 0 || height <= 0 || info.width > kMaxBmpSide || height > kMaxBmpSide ||
      static_cast<long long>(info.width) * height > kMaxBmpPixels || info.planes != 1) {
    return std::nullopt;
  }
  info.height = static_cast<int>(height);
  if (!IsDecodable(info)) return std::nullopt;

  if (info.compression == BI_BITFIELDS) {
    // A 40-byte header is followed by the masks; later headers hold them.
    if (info.headerSize == 40) info.masksSize = 12;
    // Headers of 52 bytes or more pass already; this catches a 40-byte header without its 12 bytes
    // of masks, which start at offset 40 either way.
    if (bytes.size() < 40 + 12) return std::nullopt;
    for (int i = 0; i < 3; ++i) info.masks[i] = ReadLe32(bytes, 40 + 4 * i);
    if (info.headerSize >= 56) info.masks[3] = ReadLe32(bytes, 52);
  }
  DefaultMasks(info);

  if (IsPaletteDepth(info.bitCount)) {
    const int most = 1 << info.bitCount;
    if (info.headerSize == 12) {
      // An OS/2 header has no colour count: the table runs up to the pixel array.
      info.paletteEntries = static_cast<int>(std::min<std::size_t>(most, (bytes.size() - 12) / 3));
      return info;
    }
    const std::uint32_t used = ReadLe32(bytes, 32);
    // More colours than the depth can index are refused, which also keeps the count within
    // ReadPalette's 256 entries.
    if (used > static_cast<std::uint32_t>(most)) return std::nullopt;
    info.paletteEntries = used == 0 ? most : static_cast<int>(used);
  }
  return info;
}

std::size_t BmpRowBytes(const BmpInfo& info) {
  // Rounds the bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
  // bytes.
  return ((static_cast<std::size_t>(info.width) * info.bitCount + 31) / 32) * 4;
}
