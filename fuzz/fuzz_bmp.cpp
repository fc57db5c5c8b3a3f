// A picture file through the reader and the decoder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "media/bmp_decoder.h"
#include "media/bmp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = ReadBmpFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return 0;
  const auto picture = DecodeBmp(file->info, file->bits);
  // Input that is refused is a normal outcome; a decoded 3 by 2 picture must hold 6 pixels. The
  // cast makes the product a size_t rather than an int.
  if (picture &&
      picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) {
    __builtin_trap();
  }
  return 0;
}
