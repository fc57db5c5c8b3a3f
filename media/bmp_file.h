#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "media/bmp_header.h"

// A BMP file cut into the parts that the view keeps of its last picture.
struct BmpFile {
  std::array<std::uint8_t, kBmpFileHeaderSize> fileHeader{};
  std::vector<std::uint8_t> info;  // info header, bit-field masks, colour table
  std::vector<std::uint8_t> bits;  // pixel array: from bfOffBits to the end of the file
};

// The largest picture drawn, at 32 bits, with the largest headers and colour table: a
// larger file is refused unread, like a missing one.
inline constexpr std::size_t kMaxBmpFileBytes =
    static_cast<std::size_t>(kMaxBmpPixels) * 4 + kBmpFileHeaderSize + 124 + 256 * 4 + 12;

// Nothing when the file is no picture that can be drawn safely.
std::optional<BmpFile> ReadBmpFile(std::string_view file);
