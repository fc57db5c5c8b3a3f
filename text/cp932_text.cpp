/*
 * Converts between CP932 bytes and Unicode text through the two lookup tables of
 * text/cp932_table.h. ToUtf8 builds on ToUtf16, so both agree on where characters begin and which
 * are replaced, while FromUtf16 uses the opposite table. A table is fetched at the first non-ASCII
 * unit, so a pure ASCII text does not cause one to be built.
 */
#include "text/cp932_text.h"

#include "text/cp932.h"
#include "text/cp932_table.h"

namespace cp932 {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// A byte outside this range is not taken into a pair, so a line end or digit after a stray lead
// byte keeps its own character.
constexpr bool IsTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

}  // namespace

std::u16string ToUtf16(Cp932 text) {
  const std::string_view bytes = text.Bytes();
  std::u16string characters;
  characters.reserve(bytes.size());
  const CharacterTable* table = nullptr;  // ASCII alone needs none
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      characters.push_back(byte);
      continue;
    }
    if (table == nullptr) table = &CharactersOfCodes();
    unsigned code = byte;
    if (IsLeadByte(byte) && i + 1 < bytes.size() &&
        IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
      code = byte << 8 | static_cast<unsigned char>(bytes[++i]);
    }
    // 0 can only mean no character here, since a NUL byte took the ASCII branch. An unassigned
    // pair gives one U+FFFD for its two bytes; a lead byte left alone also finds 0.
    const char16_t character = (*table)[code];
    characters.push_back(character != 0 ? character : kReplacement);
  }
  return characters;
}

std::string ToUtf8(Cp932 text) {
  const std::u16string characters = ToUtf16(text);
  std::string bytes;
  // Three bytes are the most a BMP character takes in UTF-8.
  bytes.reserve(characters.size() * 3);
  for (const char16_t c : characters) {  // the table's characters are all in the BMP
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | c >> 6));
      bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xE0 | c >> 12));
      bytes.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return bytes;
}

std::string FromUtf16(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  const CodeTable* table = nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t character = text[i];
    if (character < 0x80) {
      bytes.push_back(static_cast<char>(character));
      continue;
    }
    if (table == nullptr) table = &CodesOfCharacters();
    const std::uint16_t code = (*table)[character];  // 0 for a surrogate too
    if (code == 0) {
      // A surrogate pair is one character beyond the code page, and one "?".
      const bool pair = character >= 0xD800 && character <= 0xDBFF && i + 1 < text.size() &&
                        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      if (pair) ++i;
      bytes.push_back('?');
    } else if (code < 0x100) {
      bytes.push_back(static_cast<char>(code));
    } else {
      // Lead byte first: あ (U+3042) has code 0x82A0 and becomes 0x82, 0xA0.
      bytes.push_back(static_cast<char>(code >> 8));
      bytes.push_back(static_cast<char>(code & 0xFF));
    }
  }
  return bytes;
}

}  // namespace cp932
