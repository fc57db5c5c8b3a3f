/*
 * Turns a BMP's info block and pixel array into opaque top-down pixels. DecodeBmp parses the
 * header and checks lengths before the helpers index by them, then picks the path: DecodeDirect
 * when the table has no entries, else ReadPalette and then DecodeRle or DecodeIndexed. Run-length
 * data has no length known beforehand, so DecodeRle bounds its reads as it goes. Damaged runs
 * leave a partly drawn picture, not a failure.
 */
#include "media/bmp_decoder.h"

#include <array>
#include <bit>
#include <vector>

#include "media/bmp_header.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// Colours of every index a byte can hold; those beyond the file's table are black.
using ColourTable = std::array<std::uint32_t, 256>;

ColourTable ReadPalette(const BmpInfo& info, std::span<const std::uint8_t> block) {
  ColourTable table;
  table.fill(kOpaque);
  // Entries are stored blue, green, red; DecodeBmp has made sure that the block holds them all,
  // and ParseBmpInfo allows at most 256.
  std::size_t at = info.headerSize + info.masksSize;
  for (int i = 0; i < info.paletteEntries; ++i) {
    table[i] = kOpaque | (block[at + 2] << 16) | (block[at + 1] << 8) | block[at];
    at += static_cast<std::size_t>(info.paletteEntrySize);
  }
  return table;
}

Picture BlankPicture(const BmpInfo& info, std::uint32_t colour) {
  return {info.width, info.height,
          std::vector<std::uint32_t>(static_cast<std::size_t>(info.width) * info.height, colour)};
}

// Row y of the picture (0 at the top) as stored in the file.
std::size_t StoredRow(const BmpInfo& info, int y) {
  // Rows normally run bottom-up: at height 10, row 0 of the picture is stored row 9.
  return static_cast<std::size_t>(info.topDown ? y : info.height - 1 - y);
}

// One bit-field channel brought to 8 bits, as the platform draws it: a narrower channel is
// shifted up (5 bits give 0..248), a wider one keeps its top 8 bits.
struct Channel {
  explicit Channel(std::uint32_t mask) : mask(mask) {
    // An absent channel keeps its zero mask and reads as 0; countr_zero would give a shift of 32
    // here, too wide for the type.
    if (mask == 0) return;
    // Mask 0x7C00 gives shift 10 and 5 bits, hence widen 3: the value 31 becomes 248. A 10-bit
    // mask 0x3FF00000 has its shift raised from 20 to 22, which drops the two low bits.
    shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    if (bits >= 8) {
      shift += bits - 8;
    } else {
      widen = 8 - bits;
    }
  }
  std::uint32_t operator()(std::uint32_t pixel) const {
    return (((pixel & mask) >> shift) << widen) & 0xFF;
  }
  std::uint32_t mask;
  int shift = 0;
  int widen = 0;
};

void DecodeIndexed(const BmpInfo& info, std::span<const std::uint8_t> bits,
                   const ColourTable& colours, Picture& picture) {
  const std::size_t rowBytes = BmpRowBytes(info);
  const int n = info.bitCount;
  const int perByte = 8 / n;
  const unsigned mask = (1u << n) - 1;
  for (int y = 0; y < info.height; ++y) {
    const std::uint8_t* row = bits.data() + StoredRow(info, y) * rowBytes;
    std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * info.width;
    if (n == 8) {
      for (int x = 0; x < info.width; ++x) out[x] = colours[row[x]];
      continue;
    }
    for (int x = 0; x < info.width; ++x) {
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
      const int shift = 8 - n * (x % perByte + 1);
      out[x] = colours[(row[x / perByte] >> shift) & mask];
    }
  }
}

// Pixels that the runs skip keep colour 0; a run or delta that leaves the picture ends it.
void DecodeRle(const BmpInfo& info, std::span<const std::uint8_t> bits, const ColourTable& colours,
               Picture& picture) {
  const bool rle4 = info.compression == BI_RLE4;
  int x = 0, y = 0;  // y counts rows from the bottom
  auto row = [&] {
    return picture.pixels.data() + static_cast<std::size_t>(info.height - 1 - y) * info.width;
  };
  auto nibble = [](int byte, int i) { return i % 2 == 0 ? byte >> 4 : byte & 0xF; };
  std::size_t at = 0;
  while (at + 1 < bits.size() && y < info.height) {
    const int count = bits[at], value = bits[at + 1];
    at += 2;
    if (count > 0) {
      // Checked before the run is written; x + count may equal the width, as x then rests just
      // past the row's last pixel.
      if (x + count > info.width) return;
      std::uint32_t* out = row() + x;
      // In RLE4 the byte's two colours alternate: count 3 with 0x12 gives 1, 2, 1.
      for (int i = 0; i < count; ++i) out[i] = colours[rle4 ? nibble(value, i) : value];
      x += count;
    } else if (value == 0) {
      x = 0, ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (at + 1 >= bits.size()) return;
      x += bits[at], y += bits[at + 1];
      at += 2;
      // A move to y equal to the height with x = 0 is let through, since the loop then ends by
      // itself; the bytes are unsigned, so a delta cannot move back.
      if (x > info.width || y > info.height || (y == info.height && x > 0)) return;
    } else {
      const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
      if (x + value > info.width || at + bytes > bits.size()) return;
      std::uint32_t* out = row() + x;
      for (int i = 0; i < value; ++i) {
        out[i] = colours[rle4 ? nibble(bits[at + i / 2], i) : bits[at + i]];
      }
      x += value;
      // Five RLE4 pixels take 3 bytes and skip 4. If the last padding byte is absent, at passes
      // the end and the loop stops.
      at += (bytes + 1) / 2 * 2;  // absolute runs are padded to a word
    }
  }
}

// Rows are appended top-down, so the pixels are written once.
Picture DecodeDirect(const BmpInfo& info, std::span<const std::uint8_t> bits) {
  Picture picture{info.width, info.height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(info.width) * info.height);
  const std::size_t rowBytes = BmpRowBytes(info);
  const int bytesPerPixel = info.bitCount / 8;
  const Channel red(info.masks[0]), green(info.masks[1]), blue(info.masks[2]);
  // These masks each cover a whole byte, so the bytes can be taken directly instead of going
  // through Channel.
  const bool plainRgb = info.bitCount >= 24 && info.masks[0] == 0xFF0000 &&
                        info.masks[1] == 0x00FF00 && info.masks[2] == 0x0000FF;
  for (int y = 0; y < info.height; ++y) {
    const std::uint8_t* p = bits.data() + StoredRow(info, y) * rowBytes;
    for (int x = 0; x < info.width; ++x, p += bytesPerPixel) {
      if (plainRgb) {
        picture.pixels.push_back(kOpaque | (p[2] << 16) | (p[1] << 8) | p[0]);
        continue;
      }
      std::uint32_t value = p[0] | (p[1] << 8);
      if (bytesPerPixel >= 3) value |= p[2] << 16;
      if (bytesPerPixel == 4) value |= std::uint32_t{p[3]} << 24;
      picture.pixels.push_back(kOpaque | (red(value) << 16) | (green(value) << 8) | blue(value));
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
  const ColourTable colours = ReadPalette(*header, info);
  // Filled with colour 0 for the pixels that runs may skip; DecodeIndexed overwrites them all.
  Picture picture = BlankPicture(*header, colours[0]);
  if (compressed) {
    DecodeRle(*header, bits, colours, picture);
  } else {
    DecodeIndexed(*header, bits, colours, picture);
  }
  return picture;
}
