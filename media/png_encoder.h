#pragma once

#include <optional>
#include <string>

#include "media/picture.h"

// Writes a picture as a PNG file, for where a BMP is handed on to a browser.
class PngEncoder {
 public:
  virtual ~PngEncoder() = default;
  virtual std::optional<std::string> Encode(const Picture& picture) = 0;
};
