/*
 * Tells a picture's format from its name's extension and, separately, whether content starts with
 * a given format's signature; neither test stands in for the other.
 */
#include "media/picture_format.h"

#include <cctype>
#include <string>

namespace {

bool EndsWithInAnyCase(std::string_view name, std::string_view extension) {
  if (name.size() < extension.size()) return false;
  const std::string_view end = name.substr(name.size() - extension.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    // Only the name is lowered, so the extension passed in must be lower case; the cast keeps
    // bytes above 0x7f from reaching tolower as negative values.
    if (std::tolower(static_cast<unsigned char>(end[i])) != extension[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfName(std::string_view name) {
  if (EndsWithInAnyCase(name, ".png")) return PictureFormat::kPng;
  if (EndsWithInAnyCase(name, ".jpg") || EndsWithInAnyCase(name, ".jpeg")) {
    return PictureFormat::kJpeg;
  }
  if (EndsWithInAnyCase(name, ".webp")) return PictureFormat::kWebp;
  if (EndsWithInAnyCase(name, ".gif")) return PictureFormat::kGif;
  return std::nullopt;
}

bool HoldsPictureFormat(std::string_view bytes, PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return bytes.starts_with("\x89PNG\r\n\x1a\n");
    case PictureFormat::kJpeg:
      return bytes.starts_with("\xff\xd8\xff");
    case PictureFormat::kWebp:
      // Bytes 4 to 7 hold the RIFF size and go unchecked; the length test comes first because
      // substr(8, 4) throws on fewer than 8 bytes.
      return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
    case PictureFormat::kGif:
      return bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a");
  }
  return false;
}
