/*
 * Passes UTF-16 units between QString and the cp932 converters, which do the mapping.
 */
#include "text/qt_cp932.h"

QString FromCp932(Cp932 bytes) {
  const std::u16string characters = cp932::ToUtf16(bytes);
  // QString copies the units here, so the local buffer may end.
  return QString(reinterpret_cast<const QChar*>(characters.data()),
                 static_cast<qsizetype>(characters.size()));
}

std::string ToCp932(const QString& text) {
  return cp932::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}
