#include "media/qt_picture_decoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "media/bmp_header.h"

namespace {

// Room for the largest picture drawn, at 32 bits a pixel, in MiB.
constexpr int kAllocationLimitMiB = static_cast<int>((kMaxBmpPixels * 4) >> 20);

bool WithinBound(const QSize& size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxBmpSide &&
         size.height() <= kMaxBmpSide &&
         static_cast<long long>(size.width()) * size.height() <= kMaxBmpPixels;
}

}  // namespace

std::optional<Picture> QtPictureDecoder::Decode(std::string_view bytes) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kAllocationLimitMiB);
  if (!WithinBound(reader.size())) return std::nullopt;
  QImage image = reader.read();
  if (image.isNull() || !WithinBound(image.size())) return std::nullopt;
  image.convertTo(QImage::Format_ARGB32);
  Picture picture{image.width(), image.height(), {}};
  picture.pixels.resize(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    std::copy(row, row + image.width(), picture.pixels.begin() + std::ptrdiff_t{y} * image.width());
  }
  return picture;
}
