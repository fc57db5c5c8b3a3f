#include "app/unreadable_text.h"

#include "res/qt_translation.h"
#include "res/ui_words.h"

QString NamedCharacter(char32_t character) {
  // A control or format character (U+0085, U+202E) is named by its code alone, so that it
  // can neither drive a terminal nor turn the text around.
  const QString shown = QChar::isPrint(character) ? QString::fromUcs4(&character, 1) : QString();
  return Tr(ui_words::kNamedCharacter)
      .arg(shown,
           QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0'));
}

QString ByteValue(unsigned char byte) {
  return QString::number(byte, 16).toUpper().rightJustified(2, u'0');
}

QString UnreadableTextMessage(const utf8::Fault& fault) {
  if (fault.kind == utf8::Fault::Kind::kNotUtf8) {
    return Tr(ui_words::kNotUtf8).arg(fault.line).arg(fault.column).arg(ByteValue(fault.byte));
  }
  return Tr(ui_words::kNotInCp932).arg(fault.line).arg(NamedCharacter(fault.character));
}
