#include "text/qt_file_name.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 character at the start of bytes, or 0 when it is none: a
// truncated sequence, an overlong form, a surrogate or beyond U+10FFFF.
std::size_t Utf8Length(std::string_view bytes, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The byte that the unit at i stands for, or -1: a lone low surrogate U+DC80..U+DCFF; one
// after a high surrogate is half of a character.
int EscapedByte(const QString& name, qsizetype i) {
  const char16_t unit = name[i].unicode();
  if (unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF) return -1;
  if (i > 0 && name[i - 1].isHighSurrogate()) return -1;
  return unit - kEscapeBase;
}

}  // namespace

QString FileNameFromBytes(std::string_view bytes) {
  QString name;
  name.reserve(static_cast<qsizetype>(bytes.size()));
  while (!bytes.empty()) {
    char32_t code = 0;
    const std::size_t length = Utf8Length(bytes, code);
    if (length == 0) {
      name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
    } else {
      name += QString::fromUcs4(&code, 1);
      bytes.remove_prefix(length);
    }
  }
  return name;
}

std::string BytesOfFileName(const QString& name) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(name.size()));
  qsizetype start = 0;  // of the run of characters not yet converted
  const auto convert = [&](qsizetype end) { bytes += name.mid(start, end - start).toStdString(); };
  for (qsizetype i = 0; i < name.size(); ++i) {
    const int escaped = EscapedByte(name, i);
    if (escaped < 0) continue;
    convert(i);
    bytes += static_cast<char>(escaped);
    start = i + 1;
  }
  convert(name.size());
  return bytes;
}

QString ShownFileName(const QString& name) {
  QString shown;
  shown.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const int escaped = EscapedByte(name, i);
    if (escaped < 0) {
      shown += name[i];
    } else {
      shown += QStringLiteral("\\x%1").arg(escaped, 2, 16, QLatin1Char('0'));
    }
  }
  return shown;
}
