/*
 * Converts between CP932 bytes and Qt strings, with a new converter for each call, so that no
 * state passes from one text to the next.
 */
#include "view/qt_cp932.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char kCodePage[] = "windows-31j";
}

QString FromCp932(const std::string& bytes) {
  QStringDecoder decoder(kCodePage);
  return decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCp932(const QString& text) {
  QStringEncoder encoder(kCodePage);
  const QByteArray bytes = encoder(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
