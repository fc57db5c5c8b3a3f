#pragma once

#include <cstddef>
#include <string_view>

// Byte-string helpers for code page 932 (Shift-JIS). All positions are byte counts.
namespace cp932 {

inline constexpr std::size_t npos = std::string_view::npos;

// True for a byte that starts a double-byte character.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Bytes of the character at i: two for a lead byte with a trail byte after it, one for
// any other byte, and for a lead byte at the text's end or before a line end.
constexpr std::size_t CharSize(std::string_view text, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() &&
                 text[i + 1] != '\r' && text[i + 1] != '\n'
             ? 2
             : 1;
}

// Position of the first occurrence of needle at or after start that begins on a
// character boundary, or npos. start must itself be a character boundary.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t start = 0);

// The longest start of text of at most maxBytes bytes that ends between characters.
std::string_view Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace cp932
