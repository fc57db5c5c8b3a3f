#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Question files saved as UTF-8, and their turning into the code page 932 bytes that the rest
// of the system reads.
namespace utf8 {

enum class Encoding { kCp932, kUtf8, kUtf8WithMark };

// What keeps a UTF-8 file from being read as CP932.
struct Fault {
  enum class Kind { kNotInCp932, kNotUtf8 };
  Kind kind = Kind::kNotInCp932;
  int line = 0;            // counted from 1, as the loader counts lines
  char32_t character = 0;  // kNotInCp932
  int column = 0;          // kNotUtf8: the first byte that is no UTF-8, from 1 in its line
  unsigned char byte = 0;  // kNotUtf8: that byte
  bool operator==(const Fault&) const = default;
};

struct Turned {
  Encoding encoding = Encoding::kCp932;
  // At most maxFaults characters that CP932 cannot hold, then the first byte that is no
  // UTF-8 in a file that is UTF-8 all the same. With a fault the bytes are left as they were.
  std::vector<Fault> faults;
};

// Decides a file's encoding once, from all of its bytes: the byte-order mark EF BB BF means
// UTF-8; else a file that is strict UTF-8 throughout (no overlong forms, no surrogates,
// nothing past U+10FFFF) and holds a byte of 0x80 or more is UTF-8; else a file whose
// strict sequences of three or four bytes outnumber its bytes of 0x80 or more that belong
// to no sequence is UTF-8 that is damaged, a fault; else it is CP932, and its bytes stay as
// they are. Two-byte sequences are not counted, as CP932 text makes them by chance (the
// second byte of one character, the first of the next). A file of ASCII alone is the same
// in both. UTF-8 is turned into CP932 in the same pass: the mark is dropped and line ends
// stay as they are.
Turned ToCp932(std::string& bytes, std::size_t maxFaults);

}  // namespace utf8
