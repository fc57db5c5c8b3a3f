#pragma once

#include "media/png_encoder.h"

// PNG files compressed by Qt's zlib.
class QtPngEncoder : public PngEncoder {
 public:
  std::optional<std::string> Encode(const Picture& picture) override;
};
