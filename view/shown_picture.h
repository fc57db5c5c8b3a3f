#pragma once

#include <string>

#include "media/picture_grid.h"

// What the form is told of the picture of the question shown, for a learner who cannot see
// it.
struct ShownPicture {
  bool drawn = false;  // a picture is drawn
  int width = 0;       // its pixels
  int height = 0;
  std::string description;  // CP932 bytes; empty without one
  // The grid of a listening question, whose cells keys step over; no cells for none.
  PictureGrid grid;
  bool operator==(const ShownPicture&) const = default;
};

// The cells that keys step over: those of a grid whose every cell has a place.
inline int KeyCells(const PictureGrid& grid) {
  return grid.width > 0 && grid.height > 0 && grid.columns > 0 && grid.count > 0 ? grid.count : 0;
}
