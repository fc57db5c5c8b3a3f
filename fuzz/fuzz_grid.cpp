// A grid (the first ten bytes), then presses as pairs of 16-bit coordinates. Within the
// grid's columns, below and right of its origin, the cell pressed is the one whose
// rectangle holds the press.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/picture.h"
#include "media/picture_grid.h"

namespace {

// The cell whose rectangle holds (x, y), found by walking the cells; 0 for none.
int CellHolding(const PictureGrid& grid, int x, int y) {
  for (int cell = 1; cell <= grid.count; ++cell) {
    const long left = kPictureOriginX + static_cast<long>((cell - 1) % grid.columns) * grid.width;
    const long top = kPictureOriginY + static_cast<long>((cell - 1) / grid.columns) * grid.height;
    if (x >= left && x < left + grid.width && y >= top && y < top + grid.height) return cell;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  const PictureGrid grid =
      ReadPictureGrid(std::string_view(reinterpret_cast<const char*>(data), 10));
  const bool hasGeometry = grid.columns > 0 && grid.width > 0 && grid.height > 0;
  for (std::size_t at = 10; at + 4 <= size; at += 4) {
    const int x = static_cast<std::int16_t>(data[at] | data[at + 1] << 8);
    const int y = static_cast<std::int16_t>(data[at + 2] | data[at + 3] << 8);
    const bool onGrid = hasGeometry && x >= kPictureOriginX && y >= kPictureOriginY &&
                        x < kPictureOriginX + static_cast<long>(grid.columns) * grid.width;
    if (onGrid && GridCellAt(grid, x, y) != CellHolding(grid, x, y)) __builtin_trap();
  }
  return 0;
}
