#include "text/utf8_text.h"

#include <cstdint>
#include <cstring>
#include <memory>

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
// 0 when the bytes are no such sequence: the shortest form only, no surrogates, nothing past
// U+10FFFF. Three bytes, the kana and kanji, are tried first.
inline std::size_t Decode(const unsigned char* p, std::size_t left, char32_t& character) {
  const unsigned lead = p[0];
  if ((lead & 0xF0) == 0xE0) {
    if (left < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return 0;
    const char32_t c = (lead & 0x0F) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
    if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    character = c;
    return 3;
  }
  if ((lead & 0xE0) == 0xC0) {
    if (left < 2 || (p[1] & 0xC0) != 0x80 || lead < 0xC2) return 0;
    character = (lead & 0x1F) << 6 | (p[1] & 0x3Fu);
    return 2;
  }
  if ((lead & 0xF8) == 0xF0) {
    if (left < 4 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80 || (p[3] & 0xC0) != 0x80) {
      return 0;
    }
    const char32_t c =
        (lead & 0x07) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
    if (c < 0x10000 || c > 0x10FFFF) return 0;
    character = c;
    return 4;
  }
  return 0;
}

// Counts lines as the line reader ends them: at LF, CR LF or a lone CR; positions are the
// file's own.
class LineCounter {
 public:
  LineCounter(const unsigned char* bytes, std::size_t begin)
      : bytes_(bytes), counted_(begin), lineStart_(begin) {}
  // The line of position, which is not before the one asked last.
  int LineAt(std::size_t position) {
    for (; counted_ < position; ++counted_) {
      const unsigned char c = bytes_[counted_];
      if (c == '\n' || (c == '\r' && bytes_[counted_ + 1] != '\n')) {
        ++line_;
        lineStart_ = counted_ + 1;
      }
    }
    return line_;
  }
  // The byte of position in its line, counted from 1.
  int ColumnAt(std::size_t position) {
    LineAt(position);
    return static_cast<int>(position - lineStart_ + 1);
  }

 private:
  const unsigned char* bytes_;
  std::size_t counted_;
  std::size_t lineStart_;
  int line_ = 1;
};

// The position of the first byte of 0x80 or more at or after from, or size.
std::size_t EndOfAscii(const unsigned char* p, std::size_t from, std::size_t size) {
  for (; from + 32 <= size; from += 32) {
    std::uint64_t words[4];
    std::memcpy(words, p + from, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) != 0) break;
  }
  while (from + 8 <= size && AsciiWord(p + from)) from += 8;
  while (from < size && p[from] < 0x80) ++from;
  return from;
}

// Whether a file that stops being UTF-8 at from, after longSequences sequences of three or
// four bytes, is UTF-8 all the same: such sequences outnumber its bytes of 0x80 or more that
// belong to no sequence.
bool DamagedUtf8(const unsigned char* p, std::size_t from, std::size_t size,
                 std::size_t longSequences) {
  std::size_t broken = 0;
  for (std::size_t in = from; in < size;) {
    if (p[in] < 0x80) {
      in += in + 8 <= size && AsciiWord(p + in) ? 8 : 1;
      continue;
    }
    char32_t character = 0;
    // A byte below C2 leads no sequence: in CP932 text most are such bytes.
    const std::size_t length = p[in] < 0xC2 ? 0 : Decode(p + in, size - in, character);
    if (length != 0) {
      longSequences += length >= 3;
      in += length;
      continue;
    }
    ++broken;
    ++in;
    // Each sequence takes three bytes at least: once the rest cannot tip it, CP932 text,
    // whose bytes break UTF-8 all the time, is not read to its end.
    if (broken > longSequences + (size - in) / 3) return false;
  }
  return longSequences > broken;
}

}  // namespace

Turned ToCp932(std::string& bytes, std::size_t maxFaults) {
  Turned turned;
  const bool marked = bytes.starts_with(kByteOrderMark);
  const unsigned char* __restrict p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  const std::size_t begin = marked ? kByteOrderMark.size() : 0;
  // ASCII is the same in both, so a file of ASCII alone, or one that is not UTF-8 from its
  // first other byte (as CP932 text is), costs no copy.
  std::size_t in = EndOfAscii(p, begin, size);
  if (in == size && !marked) return turned;
  // CP932 never takes more bytes than UTF-8 for a character. The text is written apart from
  // the file's bytes, which stay as they are when they turn out not to be UTF-8; pages of
  // it that are never written cost nothing.
  std::unique_ptr<unsigned char[]> buffer(new unsigned char[size - begin + 1]);
  unsigned char* __restrict text = buffer.get();
  std::memcpy(text, p + begin, in - begin);
  std::size_t out = in - begin;
  LineCounter lines(p, begin);
  // Built on the first character of a UTF-8 file: a CP932 file needs none of it.
  const std::uint16_t* codes = nullptr;
  constexpr char32_t kCodes = std::tuple_size_v<cp932::CodeTable>;
  bool writing = true;  // until maxFaults; after that the rest is only checked to be UTF-8
  std::size_t longSequences = 0;
  while (in < size) {
    if (in + 8 <= size && AsciiWord(p + in)) {
      if (writing) std::memcpy(text + out, p + in, 8);
      in += 8;
      out += 8;
      continue;
    }
    if (p[in] < 0x80) {
      if (writing) text[out] = p[in];
      ++in;
      ++out;
      continue;
    }
    char32_t character = 0;
    const std::size_t length = Decode(p + in, size - in, character);
    if (length == 0) {
      if (!marked && !DamagedUtf8(p, in, size, longSequences)) return Turned{};
      turned.faults.push_back(
          {Fault::Kind::kNotUtf8, lines.LineAt(in), 0, lines.ColumnAt(in), p[in]});
      break;
    }
    const std::size_t start = in;
    in += length;
    longSequences += length >= 3;
    if (!writing) continue;
    if (codes == nullptr) codes = cp932::CodesOfCharacters().data();
    const std::uint16_t code = character < kCodes ? codes[character] : 0;
    if (code == 0) {
      turned.faults.push_back({Fault::Kind::kNotInCp932, lines.LineAt(start), character});
      writing = turned.faults.size() < maxFaults;
      if (!writing && marked) break;
    } else if (code < 0x100) {
      text[out++] = static_cast<unsigned char>(code);
    } else {
      text[out++] = static_cast<unsigned char>(code >> 8);
      text[out++] = static_cast<unsigned char>(code);
    }
  }
  turned.encoding = marked ? Encoding::kUtf8WithMark : Encoding::kUtf8;
  if (turned.faults.empty()) bytes.assign(reinterpret_cast<const char*>(text), out);
  return turned;
}

}  // namespace utf8
