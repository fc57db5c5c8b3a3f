// Any bytes through the encoding rule, the turning into CP932 and the loader. The first
// byte chooses how the rest is fed: as it is, behind a byte-order mark, or as the UTF-8 of
// the characters its byte pairs name, so that long valid UTF-8 with every kind of
// character, line ends among them, is reached as well as bytes that break it anywhere.
// Checked: CP932 stays byte for byte, what is turned is never longer and keeps its line
// ends, and every fault lies on a line of the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "doc/question_file.h"
#include "doc/rendo_doc.h"

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Characters from byte pairs: mostly the BMP, some beyond it; surrogates are skipped.
std::string CharactersOf(const std::uint8_t* data, std::size_t size) {
  std::string out;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    char32_t c = static_cast<char32_t>(data[i] << 8 | data[i + 1]);
    if (c >= 0xD800 && c <= 0xDFFF) c += 0x10000 - 0xD800;
    AppendUtf8(out, c);
  }
  return out;
}

int LineEnds(const std::string& bytes) {
  int ends = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      ++ends;
    }
  }
  return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0] % 3;
  const auto* rest = reinterpret_cast<const char*>(data + 1);
  std::string input = mode == 2 ? CharactersOf(data + 1, size - 1) : std::string(rest, size - 1);
  if (mode == 1) input.insert(0, "\xef\xbb\xbf");

  const QuestionFile file = QuestionFileOf(input, 1 + data[0] % 4);
  if (file.encoding == utf8::Encoding::kCp932 && (file.bytes != input || !file.faults.empty())) {
    __builtin_trap();
  }
  if (mode == 2 && file.encoding == utf8::Encoding::kCp932 &&
      std::any_of(input.begin(), input.end(), [](char c) { return c & 0x80; })) {
    __builtin_trap();  // valid UTF-8 with a byte beyond ASCII
  }
  const int lines = LineEnds(input) + 1;
  for (const utf8::Fault& fault : file.faults) {
    if (fault.line < 1 || fault.line > lines) __builtin_trap();
  }
  if (!file.faults.empty()) return 0;
  if (file.bytes.size() > input.size() || LineEnds(file.bytes) != LineEnds(input)) __builtin_trap();

  static SilentMessageBox box;
  static CRendoDoc doc(box);
  Archive archive = Archive::ForLoading(file.bytes);
  doc.Serialize(archive);
  return 0;
}
