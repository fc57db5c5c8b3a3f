#include "media/bmp_decoder.h"

#include <bit>
#include <vector>

#include "media/bmp_header.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

std::vector<std::uint32_t> ReadPalette(const BmpInfo& info, std::span<const std::uint8_t> block) {
  std::vector<std::uint32_t> palette(static_cast<std::size_t>(info.paletteEntries));
  std::size_t at = info.headerSize + info.masksSize;
  for (std::uint32_t& colour : palette) {
    colour = kOpaque | (block[at + 2] << 16) | (block[at + 1] << 8) | block[at];
    at += static_cast<std::size_t>(info.paletteEntrySize);
  }
  return palette;
}

// Row y of the picture (0 at the top) as stored in the file.
std::size_t StoredRow(const BmpInfo& info, int y) {
  return static_cast<std::size_t>(info.topDown ? y : info.height - 1 - y);
}

// One channel of a bit-field pixel brought to 8 bits, as the platform draws it: a narrower
// channel is shifted up (5 bits give 0..248), a wider one keeps its top 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::bit_width(mask >> shift);
  const std::uint32_t value = (pixel & mask) >> shift;
  return bits >= 8 ? value >> (bits - 8) : value << (8 - bits);
}

// Indices of an uncompressed palette picture, one byte a pixel, rows top-down.
std::vector<std::uint8_t> UnpackIndices(const BmpInfo& info, std::span<const std::uint8_t> bits) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(info.width) * info.height);
  const std::size_t rowBytes = BmpRowBytes(info);
  const int n = info.bitCount;
  const int perByte = 8 / n;
  const unsigned mask = (1u << n) - 1;
  for (int y = 0; y < info.height; ++y) {
    const std::uint8_t* row = bits.data() + StoredRow(info, y) * rowBytes;
    std::uint8_t* out = indices.data() + static_cast<std::size_t>(y) * info.width;
    for (int x = 0; x < info.width; ++x) {
      const int shift = 8 - n * (x % perByte + 1);
      out[x] = static_cast<std::uint8_t>((row[x / perByte] >> shift) & mask);
    }
  }
  return indices;
}

// Indices of an RLE8 or RLE4 picture; pixels that the runs skip keep index 0.
std::vector<std::uint8_t> DecodeRle(const BmpInfo& info, std::span<const std::uint8_t> bits) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(info.width) * info.height);
  const bool rle4 = info.compression == BI_RLE4;
  int x = 0, y = 0;  // y counts rows from the bottom
  auto put = [&](std::uint8_t index) {
    indices[static_cast<std::size_t>(info.height - 1 - y) * info.width + x++] = index;
  };
  std::size_t at = 0;
  while (at + 1 < bits.size() && y < info.height) {
    const int count = bits[at], value = bits[at + 1];
    at += 2;
    if (count > 0) {
      if (x + count > info.width) return indices;
      for (int i = 0; i < count; ++i) {
        put(rle4 ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0xF)
                 : static_cast<std::uint8_t>(value));
      }
    } else if (value == 0) {
      x = 0, ++y;
    } else if (value == 1) {
      return indices;
    } else if (value == 2) {
      if (at + 1 >= bits.size()) return indices;
      x += bits[at], y += bits[at + 1];
      at += 2;
      if (x > info.width || y > info.height || (y == info.height && x > 0)) return indices;
    } else {
      const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
      if (x + value > info.width || at + bytes > bits.size()) return indices;
      for (int i = 0; i < value; ++i) {
        const std::uint8_t byte = bits[at + (rle4 ? i / 2 : i)];
        put(rle4 ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
      }
      at += (bytes + 1) / 2 * 2;  // absolute runs are padded to a word
    }
  }
  return indices;
}

Picture Paint(const BmpInfo& info, const std::vector<std::uint8_t>& indices,
              const std::vector<std::uint32_t>& palette) {
  Picture picture{info.width, info.height, std::vector<std::uint32_t>(indices.size())};
  for (std::size_t i = 0; i < indices.size(); ++i) {
    picture.pixels[i] = indices[i] < palette.size() ? palette[indices[i]] : kOpaque;
  }
  return picture;
}

Picture DecodeDirect(const BmpInfo& info, std::span<const std::uint8_t> bits) {
  Picture picture{info.width, info.height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(info.width) * info.height)};
  const std::size_t rowBytes = BmpRowBytes(info);
  const int bytesPerPixel = info.bitCount / 8;
  for (int y = 0; y < info.height; ++y) {
    const std::uint8_t* row = bits.data() + StoredRow(info, y) * rowBytes;
    std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * info.width;
    for (int x = 0; x < info.width; ++x) {
      const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
      std::uint32_t value = p[0] | (p[1] << 8);
      if (bytesPerPixel >= 3) value |= p[2] << 16;
      if (bytesPerPixel == 4) value |= std::uint32_t{p[3]} << 24;
      out[x] = kOpaque | (Channel(value, info.masks[0]) << 16) |
               (Channel(value, info.masks[1]) << 8) | Channel(value, info.masks[2]);
    }
  }
  return picture;
}

}  // namespace

std::optional<Picture> DecodeBmp(std::span<const std::uint8_t> info,
                                 std::span<const std::uint8_t> bits) {
  const std::optional<BmpInfo> header = ParseBmpInfo(info);
  if (!header) return std::nullopt;
  const std::size_t paletteEnd =
      header->headerSize + header->masksSize +
      static_cast<std::size_t>(header->paletteEntries) * header->paletteEntrySize;
  if (info.size() < paletteEnd) return std::nullopt;
  const bool compressed = header->compression == BI_RLE8 || header->compression == BI_RLE4;
  if (!compressed && bits.size() < BmpRowBytes(*header) * header->height) return std::nullopt;

  if (header->paletteEntries == 0) return DecodeDirect(*header, bits);
  const std::vector<std::uint8_t> indices =
      compressed ? DecodeRle(*header, bits) : UnpackIndices(*header, bits);
  return Paint(*header, indices, ReadPalette(*header, info));
}
