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
  int line = 0;  // counted from 1, as the loader counts lines
  char32_t character = 0;
  bool operator==(const Fault&) const = default;
};

struct Turned {
  Encoding encoding = Encoding::kCp932;
  // At most maxFaults characters that CP932 cannot hold, or the first bytes after a
  // byte-order mark that are not UTF-8. With a fault the bytes are left as they were.
  std::vector<Fault> faults;
};

// Decides a file's encoding once, from all of its bytes: the byte-order mark EF BB BF means
// UTF-8; else a file that is strict UTF-8 throughout (no overlong forms, no surrogates,
// nothing past U+10FFFF) and holds a byte of 0x80 or more is UTF-8; else it is CP932, and
// its bytes stay as they are. A file of ASCII alone is the same in both. UTF-8 is turned
// into CP932 in the same pass: the mark is dropped and line ends stay as they are.
Turned ToCp932(std::string& bytes, std::size_t maxFaults);

}  // namespace utf8
