#include "media/qt_picture_decoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "media/bmp_header.h"

namespace {

// Room for the largest picture drawn, at 32 bits a pixel, in MiB.
constexpr int kAllocationLimitMiB = static_cast<int>((kMaxBmpPixels * 4) >> 20);

bool WithinBound(const QSize& size) {
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxBmpSide &&
         size.height() <= kMaxBmpSide &&
         static_cast<long long>(size.width()) * size.height() <= kMaxBmpPixels;
}

QByteArray QtFormat(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return QByteArrayLiteral("png");
    case PictureFormat::kJpeg:
      return QByteArrayLiteral("jpeg");
    case PictureFormat::kWebp:
      return QByteArrayLiteral("webp");
    case PictureFormat::kGif:
      return QByteArrayLiteral("gif");
  }
  return {};
}

// The picture's own pixels as an image of the given format, which Qt writes in place.
QImage Over(Picture& picture, QImage::Format format) {
  return QImage(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height,
                picture.width * 4, format);
}

}  // namespace

// Only the named format's reader is asked, and only for bytes that begin as that format:
// no other image plugin is reachable from a question set.
std::optional<Picture> QtPictureDecoder::Decode(std::string_view bytes, PictureFormat format) {
  if (!HoldsPictureFormat(bytes, format)) return std::nullopt;
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QtFormat(format));
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(kAllocationLimitMiB);
  const QSize size = reader.size();
  if (!WithinBound(size)) return std::nullopt;
  Picture picture{size.width(), size.height(), {}};
  picture.pixels.resize(static_cast<std::size_t>(size.width()) * size.height());
  // A reader that decodes to 32-bit pixels decodes straight into the picture's; any other
  // pixel format is converted into them once.
  const QImage::Format decoded = reader.imageFormat();
  QImage image;
  if (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32) {
    image = Over(picture, decoded);
  }
  if (!reader.read(&image) || image.size() != size) return std::nullopt;
  if (image.constBits() != reinterpret_cast<const uchar*>(picture.pixels.data())) {
    QImage pixels = Over(picture, QImage::Format_ARGB32);
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
  }
  return picture;
}
