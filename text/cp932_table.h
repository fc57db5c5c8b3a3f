#pragma once

#include <array>
#include <cstdint>

namespace cp932 {

// The code page 932 code of each character below U+10000 (the code page holds none above):
// a single byte (below 0x100), or a lead byte and a trail byte as lead << 8 | trail; 0 when
// the code page cannot hold the character. ASCII is its own code. The characters that
// editors write for the code page's own ones (〜 for ～, − for －, ‖ for ∥, — for ―, ¢ £ ¬ for
// ￠ ￡ ￢) are taken as those.
using CodeTable = std::array<std::uint16_t, 0x10000>;
const CodeTable& CodesOfCharacters();

// The character of each code, as the code page reads it (0 for a code that is none): the
// same converter's other direction, so that a text turned into bytes and back is itself.
// Several codes may read as one character (the code page holds some twice).
using CharacterTable = std::array<char16_t, 0x10000>;
const CharacterTable& CharactersOfCodes();

}  // namespace cp932
