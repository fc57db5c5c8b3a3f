#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/picture.h"

// Decodes a picture from the info block (header, masks, colour table) and the pixel array
// that ReadBmpFile yields. Palette indices beyond the table are black; an RLE run or delta
// that leaves the picture ends the decoding there.
std::optional<Picture> DecodeBmp(std::span<const std::uint8_t> info,
                                 std::span<const std::uint8_t> bits);
