#pragma once

#include "media/png_encoder.h"

// Qt's PNG writer.
class QtPngEncoder : public PngEncoder {
 public:
  std::optional<std::string> Encode(const Picture& picture) override;
};
