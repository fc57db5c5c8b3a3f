#pragma once

#include <optional>
#include <string_view>

// The picture formats read beside BMP, each told by its name's extension (in any case) and
// its content's signature; a file whose content is of another format is not read.
enum class PictureFormat { kPng, kJpeg, kWebp, kGif };

std::optional<PictureFormat> PictureFormatOfName(std::string_view name);

// Whether the bytes begin as a file of the format does.
bool HoldsPictureFormat(std::string_view bytes, PictureFormat format);
