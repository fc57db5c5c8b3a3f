#pragma once

#include <optional>
#include <string_view>

#include "media/picture.h"

// Pictures in the formats beside BMP (PNG, JPEG, WebP, GIF's first frame), decoded by the
// platform. Nothing when the bytes are no such picture, or one over the BMP size bound.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  virtual std::optional<Picture> Decode(std::string_view bytes) = 0;
};
