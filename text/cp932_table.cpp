#include "text/cp932_table.h"

#include <iconv.h>

#include <cwchar>

#include "text/cp932.h"

namespace cp932 {
namespace {

// The editors' stand-ins and the code page characters they stand for.
constexpr struct {
  char32_t character;
  std::uint16_t code;
} kStandIns[] = {
    {U'\u301C', 0x8160}, {U'\u2212', 0x817C}, {U'\u2016', 0x8161}, {U'\u00A2', 0x8191},
    {U'\u00A3', 0x8192}, {U'\u00AC', 0x81CA}, {U'\u2014', 0x815C},
};

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != kNone) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // The converted bytes, or how many fit in out; 0 when the input cannot be converted.
  std::size_t Convert(const void* in, std::size_t inSize, void* out, std::size_t outSize) {
    if (cd_ == kNone) return 0;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPos = static_cast<char*>(const_cast<void*>(in));
    char* outPos = static_cast<char*>(out);
    std::size_t outLeft = outSize;
    if (iconv(cd_, &inPos, &inSize, &outPos, &outLeft) == static_cast<std::size_t>(-1) ||
        inSize != 0) {
      return 0;
    }
    return outSize - outLeft;
  }

 private:
  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
  iconv_t cd_;
};

// Every character below U+10000 (the code page holds none above) that glibc's CP932 turns
// into a code that turns back into the same character. glibc also writes ¥ as \ and ‾ as ~,
// which are other characters (and \ separates folders in a media prefix): those are left
// out with every other one-way mapping but the editors' stand-ins.
struct Table {
  Table() {
    Converter encode("CP932", "WCHAR_T");
    Converter decode("WCHAR_T", "CP932");
    for (char32_t c = 0; c < 0x80; ++c) codes[c] = static_cast<std::uint16_t>(c);
    for (char32_t c = 0x80; c < codes.size(); ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;
      const wchar_t wide = static_cast<wchar_t>(c);
      unsigned char bytes[4];
      const std::size_t size = encode.Convert(&wide, sizeof wide, bytes, sizeof bytes);
      if (size == 0 || size > 2) continue;
      wchar_t back = 0;
      if (decode.Convert(bytes, size, &back, sizeof back) != sizeof back || back != wide) continue;
      codes[c] = size == 1 ? bytes[0] : static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    for (const auto& standIn : kStandIns) codes[standIn.character] = standIn.code;
  }
  CodeTable codes{};
};

// Every single byte and every lead and trail byte that the code page reads as one character.
struct Characters {
  Characters() {
    Converter decode("UTF-16LE", "CP932");
    for (char16_t c = 0; c < 0x80; ++c) characters[c] = c;
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
      Read(decode, lead, 1);
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) Read(decode, lead << 8 | trail, 2);
    }
  }
  // The code of one byte or of a lead and a trail byte.
  void Read(Converter& decode, unsigned code, std::size_t size) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(size == 1 ? code : code >> 8),
                                    static_cast<unsigned char>(code)};
    unsigned char out[4];
    if (decode.Convert(bytes, size, out, sizeof out) != 2) return;
    characters[code] = static_cast<char16_t>(out[0] | out[1] << 8);
  }
  CharacterTable characters{};
};

}  // namespace

const CharacterTable& CharactersOfCodes() {
  static const Characters table;
  return table.characters;
}

const CodeTable& CodesOfCharacters() {
  static const Table table;
  return table.codes;
}

}  // namespace cp932
