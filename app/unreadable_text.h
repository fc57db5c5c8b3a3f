#pragma once

#include <QString>

#include "text/utf8_text.h"

// A character as the messages name it: itself and its code, 「😀」(U+1F600), so that one
// that shows as nothing can be found too; a control or format character by its code alone.
QString NamedCharacter(char32_t character);

// A byte as the messages show it after "0x": two hexadecimal digits, E9.
QString ByteValue(unsigned char byte);

// Why a question file saved as UTF-8 cannot be read, with the line where it shows.
QString UnreadableTextMessage(const utf8::Fault& fault);
