// A grid (the first ten bytes), then presses as pairs of 16-bit coordinates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/picture_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const PictureGrid grid =
      ReadPictureGrid(std::string_view(reinterpret_cast<const char*>(data), 10));
  for (std::size_t at = 10; at + 4 <= size; at += 4) {
    const int x = static_cast<std::int16_t>(data[at] | data[at + 1] << 8);
    const int y = static_cast<std::int16_t>(data[at + 2] | data[at + 3] << 8);
    const int cell = GridCellAt(grid, x, y);
    if (cell != 0 && (cell < 1 || cell > grid.count)) __builtin_trap();
  }
  return 0;
}
