#include "text/qt_cp932.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char kCodePage[] = "windows-31j";

// Opening the code page's converter is costly, so one of each serves the program; every
// text is converted whole, and the state is reset for the next.
QStringDecoder& Decoder() {
  static QStringDecoder decoder(kCodePage);
  decoder.resetState();
  return decoder;
}

QStringEncoder& Encoder() {
  static QStringEncoder encoder(kCodePage);
  encoder.resetState();
  return encoder;
}

}  // namespace

QString FromCp932(const std::string& bytes) {
  return Decoder()(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp932(const QString& text) {
  const QByteArray bytes = Encoder()(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
