#pragma once

#include <optional>
#include <string_view>

#include "media/picture.h"
#include "media/picture_format.h"

// Pictures in the formats beside BMP (PNG, JPEG, WebP, GIF's first frame), decoded by the
// platform as the format named and no other. Nothing when the bytes are no such picture,
// or one over the BMP size bound.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;
  virtual std::optional<Picture> Decode(std::string_view bytes, PictureFormat format) = 0;
};
