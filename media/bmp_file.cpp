/*
 * Splits a BMP into file header, info block and pixel array, refusing it when a part is shorter
 * than its header demands. The result suits DecodeBmp, which parses the info block again.
 */
#include "media/bmp_file.h"

#include <algorithm>
#include <span>

std::optional<BmpFile> ReadBmpFile(std::string_view file) {
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  if (bytes.size() < kBmpFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const std::uint32_t offBits = ReadLe32(bytes, 10);
  if (offBits < kBmpFileHeaderSize || offBits > bytes.size()) return std::nullopt;
  const auto rest = bytes.subspan(kBmpFileHeaderSize, offBits - kBmpFileHeaderSize);
  const std::optional<BmpInfo> info = ParseBmpInfo(rest);
  if (!info) return std::nullopt;

  // The headers and the colour table lie before the pixel array.
  const std::size_t headers = info->headerSize + info->masksSize;
  const std::size_t palette =
      static_cast<std::size_t>(info->paletteEntries) * info->paletteEntrySize;
  if (rest.size() < headers + palette) return std::nullopt;

  BmpFile result;
  std::copy_n(bytes.begin(), kBmpFileHeaderSize, result.fileHeader.begin());
  // Bytes between the table and the pixels are dropped. An OS/2 block cut here to 12 + 3n bytes
  // still yields n colours when parsed again.
  result.info.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(headers + palette));
  result.bits.assign(bytes.begin() + offBits, bytes.end());
  // Run-length data has no size fixed by the header, so only plain rows are measured.
  if (info->compression == BI_RGB || info->compression == BI_BITFIELDS) {
    if (result.bits.size() < BmpRowBytes(*info) * info->height) return std::nullopt;
  }
  return result;
}
