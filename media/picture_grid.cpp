#include "media/picture_grid.h"

#include "media/picture.h"
#include "text/ascii_number.h"

PictureGrid ReadPictureGrid(std::string_view spec) {
  return {ReadNumber(spec.substr(0, 2)), ReadNumber(spec.substr(2, 2)),
          ReadNumber(spec.substr(4, 3)), ReadNumber(spec.substr(7, 3))};
}

int GridCellAt(const PictureGrid& grid, int x, int y) {
  if (grid.width == 0 || grid.height == 0) return 0;
  // Integer division truncates toward zero, so a press just left of or above the origin
  // still counts as column or row 0.
  const int cell =
      (x - kPictureOriginX) / grid.width + ((y - kPictureOriginY) / grid.height) * grid.columns + 1;
  return cell >= 1 && cell <= grid.count ? cell : 0;
}
