/*
 * Builds a BMP in memory from a spec: file header, info header, palette, then pixels. Sizes and
 * offsets are computed, while the spec's other values go in unchecked, so a test can also describe
 * a malformed picture.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes small BMP files for tests.
struct BmpSpec {
  int width = 2;
  int height = 2;  // negative: rows top-down
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t headerSize = 40;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB
  std::string pixels;                  // the pixel array as stored
  std::uint32_t masks[4] = {};         // written into headers of 52 bytes and more
};

inline void PutLe(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline std::string BuildBmp(const BmpSpec& bmp) {
  std::string info;
  PutLe(info, bmp.headerSize, 4);
  PutLe(info, static_cast<std::uint32_t>(bmp.width), 4);
  PutLe(info, static_cast<std::uint32_t>(bmp.height), 4);
  PutLe(info, 1, 2);
  PutLe(info, bmp.bitCount, 2);
  PutLe(info, bmp.compression, 4);
  PutLe(info, bmp.pixels.size(), 4);
  PutLe(info, 2835, 4);
  PutLe(info, 2835, 4);
  PutLe(info, bmp.palette.size(), 4);
  PutLe(info, 0, 4);
  for (std::uint32_t mask : bmp.masks) {
    // Masks start at byte 40, so a 40-byte header gets none, one of 52 bytes three and one of 56
    // all four.
    if (info.size() < bmp.headerSize) PutLe(info, mask, 4);
  }
  info.resize(bmp.headerSize, '\0');
  for (std::uint32_t colour : bmp.palette) PutLe(info, colour, 4);
  std::string file = "BM";
  // The palette is already in info: 14 + 40 gives 54 for a plain 24-bit picture.
  const std::size_t offBits = 14 + info.size();
  PutLe(file, offBits + bmp.pixels.size(), 4);
  PutLe(file, 0, 4);
  PutLe(file, offBits, 4);
  return file + info + bmp.pixels;
}
