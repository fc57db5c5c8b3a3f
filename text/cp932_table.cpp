#include "text/cp932_table.h"

#include <iconv.h>

#include <cwchar>
#include <vector>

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
// A row of pairs is read in one call, from pair to pair past those that are no character:
// a call for each pair would cost the start of the program a twentieth of its time.
struct Characters {
  Characters() {
    iconv_t decode = iconv_open("UTF-16LE", "CP932");
    if (decode == reinterpret_cast<iconv_t>(-1)) return;
    for (char16_t c = 0; c < 0x80; ++c) characters[c] = c;
    std::vector<unsigned char> singles;
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
      if (!IsLeadByte(static_cast<unsigned char>(byte))) singles.push_back(byte);
    }
    ReadRow(decode, singles, 1, [&](std::size_t i) { return singles[i]; });
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      std::vector<unsigned char> row;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        row.insert(row.end(),
                   {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)});
      }
      ReadRow(decode, row, 2, [&](std::size_t i) { return lead << 8 | row[i * 2 + 1]; });
    }
    iconv_close(decode);
  }

  // Reads codes of width bytes each; codeAt(i) is the i-th code of the row.
  template <typename CodeAt>
  void ReadRow(iconv_t decode, const std::vector<unsigned char>& row, std::size_t width,
               CodeAt codeAt) {
    const std::size_t count = row.size() / width;
    std::vector<char16_t> read(count);
    std::size_t next = 0;  // the first code not yet read
    while (next < count) {
      iconv(decode, nullptr, nullptr, nullptr, nullptr);
      char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(row.data())) + next * width;
      std::size_t inLeft = (count - next) * width;
      char* out = reinterpret_cast<char*>(read.data() + next);
      std::size_t outLeft = (count - next) * sizeof(char16_t);
      const bool whole =
          iconv(decode, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
      // Each code that is a character is one UTF-16 unit, so the output counts the codes.
      const std::size_t done = count - next - outLeft / sizeof(char16_t);
      for (std::size_t i = next; i < next + done; ++i) characters[codeAt(i)] = read[i];
      next += done;
      if (whole || inLeft == 0) break;
      ++next;  // the code that is no character
    }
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
