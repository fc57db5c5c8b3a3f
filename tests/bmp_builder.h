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

inline std::string BuildBmp(const BmpSpec& spec) {
  std::string info;
  PutLe(info, spec.headerSize, 4);
  PutLe(info, static_cast<std::uint32_t>(spec.width), 4);
  PutLe(info, static_cast<std::uint32_t>(spec.height), 4);
  PutLe(info, 1, 2);
  PutLe(info, spec.bitCount, 2);
  PutLe(info, spec.compression, 4);
  PutLe(info, spec.pixels.size(), 4);
  PutLe(info, 2835, 4);
  PutLe(info, 2835, 4);
  PutLe(info, spec.palette.size(), 4);
  PutLe(info, 0, 4);
  for (std::uint32_t mask : spec.masks) {
    if (info.size() < spec.headerSize) PutLe(info, mask, 4);
  }
  info.resize(spec.headerSize, '\0');
  for (std::uint32_t colour : spec.palette) PutLe(info, colour, 4);
  std::string file = "BM";
  const std::size_t offBits = 14 + info.size();
  PutLe(file, offBits + spec.pixels.size(), 4);
  PutLe(file, 0, 4);
  PutLe(file, offBits, 4);
  return file + info + spec.pixels;
}
