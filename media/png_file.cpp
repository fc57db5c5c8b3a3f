/*
 * Packs a picture's 32-bit pixels into PNG rows and wraps them in the signature and three chunks.
 * PngFile passes over the pixels once to learn whether alpha is needed and again to write the
 * rows, then gives the rows to the caller's compressor. PutChunk frames each part with its length
 * and checksum.
 */
#include "media/png_file.h"

#include <array>
#include <cstdint>

namespace {

// The remainder for each byte value, worked out at compile time, so that Crc needs one lookup a
// byte.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // Noted after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  out += type;
  out += data;
  PutBigEndian(out, Crc(std::string_view(out).substr(start)));
}

}  // namespace

std::string PngFile(const Picture& picture, const ZlibCompress& compress) {
  bool opaque = true;
  // A single pixel with alpha below 0xFF makes the whole file RGBA.
  for (const std::uint32_t pixel : picture.pixels) opaque = opaque && (pixel >> 24) == 0xFF;
  const std::size_t channels = opaque ? 3 : 4;
  // Written in place: a hundred pictures go through here in one export.
  const std::size_t rowBytes = 1 + static_cast<std::size_t>(picture.width) * channels;
  std::string rows(rowBytes * picture.height, '\0');  // each row's filter type: None
  const std::uint32_t* pixel = picture.pixels.data();
  for (int y = 0; y < picture.height; ++y) {
    // The + 1 steps over the filter byte, which stays zero. At width 2 in RGB a row is 1 + 2 * 3 =
    // 7 bytes, so row 1's pixels begin at byte 8.
    char* out = rows.data() + y * rowBytes + 1;
    for (int x = 0; x < picture.width; ++x, ++pixel) {
      *out++ = static_cast<char>(*pixel >> 16 & 0xFF);
      *out++ = static_cast<char>(*pixel >> 8 & 0xFF);
      *out++ = static_cast<char>(*pixel & 0xFF);
      if (!opaque) *out++ = static_cast<char>(*pixel >> 24);
    }
  }
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header += '\x08';                    // bits a channel
  header += opaque ? '\x02' : '\x06';  // truecolour, with alpha or without
  header.append(3, '\0');              // deflate, adaptive filtering, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compress(rows));
  PutChunk(png, "IEND", {});
  return png;
}
