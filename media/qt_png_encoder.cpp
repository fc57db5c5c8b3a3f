#include "media/qt_png_encoder.h"

#include <QByteArray>

#include "media/png_file.h"

namespace {
// The fastest level: a set's hundred pictures are written at once.
constexpr int kLevel = 1;
}  // namespace

// Qt's zlib, through qCompress, whose result is the zlib stream after its length.
std::optional<std::string> QtPngEncoder::Encode(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return std::nullopt;
  return PngFile(picture, [](std::string_view rows) {
    const QByteArray stream = qCompress(reinterpret_cast<const uchar*>(rows.data()),
                                        static_cast<qsizetype>(rows.size()), kLevel);
    return stream.mid(4).toStdString();
  });
}
