#include "text/utf8_text.h"

#include <cstdint>
#include <cstring>

#include "text/cp932_table.h"

namespace utf8 {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Whether the eight bytes at p are all ASCII.
bool AsciiWord(const unsigned char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080u) == 0;
}

// The length of the strict UTF-8 sequence at p (lead byte 0x80 or more) and its character;
// 0 when the bytes are no such sequence.
std::size_t Decode(const unsigned char* p, std::size_t left, char32_t& character) {
  const unsigned char lead = p[0];
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    character = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    character = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (left < length || p[1] < low || p[1] > high) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    character = character << 6 | (p[k] & 0x3F);
  }
  return length;
}

// Counts lines as the line reader ends them: at LF, CR LF or a lone CR.
class LineCounter {
 public:
  explicit LineCounter(const std::string& bytes) : bytes_(bytes) {}
  // The line of position, which is not before the one asked last.
  int LineAt(std::size_t position) {
    for (; counted_ < position; ++counted_) {
      const char c = bytes_[counted_];
      if (c == '\n' || (c == '\r' && (counted_ + 1 == position || bytes_[counted_ + 1] != '\n'))) {
        ++line_;
      }
    }
    return line_;
  }

 private:
  const std::string& bytes_;
  std::size_t counted_ = 0;
  int line_ = 1;
};

}  // namespace

Encoding EncodingOf(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return Encoding::kUtf8WithMark;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  bool beyondAscii = false;
  for (std::size_t i = 0; i < size;) {
    if (i + 8 <= size && AsciiWord(p + i)) {
      i += 8;
    } else if (p[i] < 0x80) {
      ++i;
    } else {
      char32_t character;
      const std::size_t length = Decode(p + i, size - i, character);
      if (length == 0) return Encoding::kCp932;
      beyondAscii = true;
      i += length;
    }
  }
  return beyondAscii ? Encoding::kUtf8 : Encoding::kCp932;
}

std::vector<Fault> ToCp932(std::string& bytes, Encoding encoding, std::size_t maxFaults) {
  std::vector<Fault> faults;
  if (encoding == Encoding::kCp932) return faults;
  if (encoding == Encoding::kUtf8WithMark) bytes.erase(0, kByteOrderMark.size());
  const cp932::CodeTable& codes = cp932::CodesOfCharacters();
  // CP932 never takes more bytes than UTF-8 for the same character, so the text is written
  // over itself: the write position never passes the read position.
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t in = 0, out = 0;
  LineCounter lines(bytes);
  while (in < size) {
    if (in + 8 <= size && AsciiWord(p + in)) {
      std::memmove(p + out, p + in, 8);
      in += 8;
      out += 8;
      continue;
    }
    if (p[in] < 0x80) {
      p[out++] = p[in++];
      continue;
    }
    char32_t character = 0;
    const std::size_t length = Decode(p + in, size - in, character);
    if (length == 0) {
      faults.push_back({Fault::Kind::kNotUtf8, lines.LineAt(out), 0});
      break;
    }
    in += length;
    const std::uint16_t code = character < codes.size() ? codes[character] : 0;
    if (code == 0) {
      // The lines before it are in the written text: only ASCII ends a line.
      faults.push_back({Fault::Kind::kNotInCp932, lines.LineAt(out), character});
      if (faults.size() >= maxFaults) break;
    } else if (code < 0x100) {
      p[out++] = static_cast<unsigned char>(code);
    } else {
      p[out++] = static_cast<unsigned char>(code >> 8);
      p[out++] = static_cast<unsigned char>(code);
    }
  }
  bytes.resize(out);
  return faults;
}

}  // namespace utf8
