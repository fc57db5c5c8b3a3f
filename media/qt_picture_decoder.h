#pragma once

#include "media/picture_decoder.h"

// Qt's image readers, refusing a picture over the bound from its header, before decoding.
class QtPictureDecoder : public PictureDecoder {
 public:
  std::optional<Picture> Decode(std::string_view bytes, PictureFormat format) override;
};
