#pragma once

#include <optional>
#include <string_view>
#include <utility>

// The picture grid of a listening question: cells numbered row by row from the picture
// origin, each with a sound.
struct PictureGrid {
  int count = 0;    // cells 1..count have a sound
  int columns = 0;  // cells per row
  int width = 0;    // of a cell, pixels
  int height = 0;
  bool operator==(const PictureGrid&) const = default;
};

// Reads the ten bytes of a grid: count (2 bytes), columns (2), width (3), height (3).
PictureGrid ReadPictureGrid(std::string_view text);

// The cell under the view's pixel (x, y), or 0 for none (a grid without a cell size has
// no cells).
int GridCellAt(const PictureGrid& grid, int x, int y);

// A rectangle of pixels from the picture origin.
struct GridRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The rectangle of cell 1..count in its row and column, where GridCellAt finds it; nothing
// for a grid without a cell size or columns, or a cell beyond the count.
std::optional<GridRect> GridCellRect(const PictureGrid& grid, int cell);

// A step over the cells by keyboard.
enum class GridMove { kLeft, kRight, kUp, kDown, kFirst, kLast };

// The cell that a step from cell (1..count) lands on; cell itself where the step would leave
// the grid's cells, so that the learner hears the edge as the same cell again.
int GridCellMoved(const PictureGrid& grid, int cell, GridMove move);

// The view's pixel at the middle of cell, where a press plays it; nothing as GridCellRect.
std::optional<std::pair<int, int>> GridCellMiddle(const PictureGrid& grid, int cell);
