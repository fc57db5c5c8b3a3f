#pragma once

#include <cstdint>
#include <vector>

// A decoded picture: 0xAARRGGBB pixels, rows top-down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Where the view draws its picture: unscaled, top-left at the picture origin.
class PictureSurface {
 public:
  virtual ~PictureSurface() = default;
  virtual void Draw(const Picture& picture) = 0;
};

inline constexpr int kPictureOriginX = 465;
inline constexpr int kPictureOriginY = 175;
