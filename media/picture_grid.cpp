#include "media/picture_grid.h"

#include "media/picture.h"
#include "text/ascii_number.h"

PictureGrid ReadPictureGrid(std::string_view text) {
  return {ReadNumber(text.substr(0, 2)), ReadNumber(text.substr(2, 2)),
          ReadNumber(text.substr(4, 3)), ReadNumber(text.substr(7, 3))};
}

int GridCellAt(const PictureGrid& grid, int x, int y) {
  if (grid.width == 0 || grid.height == 0) return 0;
  // Integer division truncates toward zero, so a press just left of or above the origin
  // still counts as column or row 0.
  const int cell =
      (x - kPictureOriginX) / grid.width + ((y - kPictureOriginY) / grid.height) * grid.columns + 1;
  return cell >= 1 && cell <= grid.count ? cell : 0;
}

std::optional<GridRect> GridCellRect(const PictureGrid& grid, int cell) {
  if (grid.width <= 0 || grid.height <= 0 || grid.columns <= 0) return std::nullopt;
  if (cell < 1 || cell > grid.count) return std::nullopt;
  return GridRect{(cell - 1) % grid.columns * grid.width, (cell - 1) / grid.columns * grid.height,
                  grid.width, grid.height};
}
