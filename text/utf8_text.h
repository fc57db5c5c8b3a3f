#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Question files saved as UTF-8, and their turning into the code page 932 bytes that the rest
// of the system reads.
namespace utf8 {

enum class Encoding { kCp932, kUtf8, kUtf8WithMark };

// Decided once per file, from all of its bytes: the byte-order mark EF BB BF means UTF-8;
// else a file that is strict UTF-8 throughout (no overlong forms, no surrogates, nothing
// past U+10FFFF) and holds a byte of 0x80 or more is UTF-8; else it is CP932. A file of
// ASCII alone is the same in both.
Encoding EncodingOf(std::string_view bytes);

// What keeps a UTF-8 file from being read as CP932.
struct Fault {
  enum class Kind { kNotInCp932, kNotUtf8 };
  Kind kind = Kind::kNotInCp932;
  int line = 0;  // counted from 1, as the loader counts lines
  char32_t character = 0;
  bool operator==(const Fault&) const = default;
};

// Turns bytes in the encoding into CP932 in place (a byte-order mark is dropped, line ends
// stay as they are) and returns what could not be turned: at most maxFaults characters
// that CP932 cannot hold, or the first bytes that are not UTF-8 after a byte-order mark.
// With a fault the bytes are not a question file's.
std::vector<Fault> ToCp932(std::string& bytes, Encoding encoding, std::size_t maxFaults);

}  // namespace utf8
