#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "media/picture.h"

// Turns bytes into a zlib stream (RFC 1950).
using ZlibCompress = std::function<std::string(std::string_view bytes)>;

// The picture as a PNG file: 8-bit RGB, or RGBA when a pixel is not opaque, its rows
// unfiltered, which a question's plain drawings compress well enough, and fast.
std::string PngFile(const Picture& picture, const ZlibCompress& compress);
