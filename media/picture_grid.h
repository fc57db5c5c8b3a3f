#pragma once

#include <optional>
#include <string_view>

// The picture grid of a listening question: cells numbered row by row from the picture
// origin, each with a sound.
struct PictureGrid {
  int count = 0;    // cells 1..count have a sound
  int columns = 0;  // cells per row
  int width = 0;    // of a cell, pixels
  int height = 0;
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
