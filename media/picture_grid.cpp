/*
 * Parses a picture grid and converts between its cell numbers, pixels and keyboard steps. Cells
 * are numbered from 1, so the arithmetic shifts to 0 before dividing into rows and columns.
 */
#include "media/picture_grid.h"

#include "media/picture.h"
#include "text/ascii_number.h"

PictureGrid ReadPictureGrid(std::string_view text) {
  // substr throws when its start lies past the end, so the text needs at least seven bytes.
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
  // With 3 columns of 100 by 80 cells, cell 5 has index 4: column 1, row 1, so it starts at (100,
  // 80).
  return GridRect{(cell - 1) % grid.columns * grid.width, (cell - 1) / grid.columns * grid.height,
                  grid.width, grid.height};
}

int GridCellMoved(const PictureGrid& grid, int cell, GridMove move) {
  if (grid.columns <= 0 || grid.count <= 0) return cell;
  const int column = (cell - 1) % grid.columns;
  int to = cell;
  switch (move) {
    case GridMove::kLeft:
      // The column checks keep a sideways step from running on into the neighbouring row.
      if (column > 0) to = cell - 1;
      break;
    case GridMove::kRight:
      if (column < grid.columns - 1) to = cell + 1;
      break;
    case GridMove::kUp:
      to = cell - grid.columns;
      break;
    case GridMove::kDown:
      to = cell + grid.columns;
      break;
    case GridMove::kFirst:
      to = 1;
      break;
    case GridMove::kLast:
      to = grid.count;
      break;
  }
  // Catches steps off the top, the bottom or a short last row: with 5 cells in 3 columns, right
  // from 5 gives 6, so 5 is returned.
  return to >= 1 && to <= grid.count ? to : cell;
}

std::optional<std::pair<int, int>> GridCellMiddle(const PictureGrid& grid, int cell) {
  const std::optional<GridRect> rect = GridCellRect(grid, cell);
  if (!rect) return std::nullopt;
  return std::pair{kPictureOriginX + rect->x + rect->width / 2,
                   kPictureOriginY + rect->y + rect->height / 2};
}
