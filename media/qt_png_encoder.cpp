#include "media/qt_png_encoder.h"

#include <QBuffer>
#include <QImage>

namespace {
// Little compression: a question's picture is small, and a set's hundred are written at once.
constexpr int kQuality = 80;
}  // namespace

std::optional<std::string> QtPngEncoder::Encode(const Picture& picture) {
  const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                     picture.height, picture.width * 4, QImage::Format_ARGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "png", kQuality)) return std::nullopt;
  return bytes.toStdString();
}
