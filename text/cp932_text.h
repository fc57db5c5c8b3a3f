#pragma once

#include <string>
#include <string_view>

// CP932 bytes as a type of their own where they meet Unicode text: the screen, the printer,
// the file system and the words of the interface take them only so, and a UTF-8 string
// cannot be passed for them by mistake. Inside the core, text stays std::string, where every
// rule counts bytes.
class Cp932 {
 public:
  explicit Cp932(std::string_view bytes) : bytes_(bytes) {}
  std::string_view Bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

namespace cp932 {

// The characters of the bytes, by the one table of the code page (text/cp932_table.h); a
// byte or pair that is no character is U+FFFD.
std::u16string ToUtf16(Cp932 text);

// The same characters as UTF-8.
std::string ToUtf8(Cp932 text);

// The bytes of the characters; a character that the code page cannot hold is "?".
std::string FromUtf16(std::u16string_view text);

}  // namespace cp932
