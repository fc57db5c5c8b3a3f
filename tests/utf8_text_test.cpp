// The rule that decides a question file's encoding, and the turning of UTF-8 into CP932.
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace utf8 {

void PrintTo(const Fault& f, std::ostream* os) {
  *os << "[" << static_cast<int>(f.kind) << " line " << f.line << " U+" << std::hex
      << static_cast<unsigned>(f.character) << " byte " << f.column << ": 0x"
      << static_cast<unsigned>(f.byte) << std::dec << "]";
}

}  // namespace utf8

namespace {

using namespace std::string_literals;
using utf8::Encoding;
using utf8::Fault;

struct RuleCase {
  const char* name;
  std::string bytes;
  Encoding expected;
};

const std::string kLongAscii = "<<## Top ##>>\r\nTitle\r\n";  // past the eight-byte steps

const RuleCase kRuleCases[] = {
    {"empty", "", Encoding::kCp932},
    {"ASCII alone is the same in both", kLongAscii + "\\~", Encoding::kCp932},
    {"byte-order mark",
     "\xef\xbb\xbf"
     "abc",
     Encoding::kUtf8WithMark},
    {"byte-order mark over bytes that are not UTF-8", "\xef\xbb\xbf\x82\xa0",
     Encoding::kUtf8WithMark},
    {"kana", kLongAscii + "\xe3\x81\x82", Encoding::kUtf8},
    {"two-byte and four-byte forms", "\xc2\xa2 \xf0\x9f\x98\x80", Encoding::kUtf8},
    {"largest character", "\xf4\x8f\xbf\xbf", Encoding::kUtf8},
    {"Shift-JIS kana", kLongAscii + "\x82\xa0", Encoding::kCp932},
    {"Shift-JIS after UTF-8", "\xe3\x81\x82\x82\xa0", Encoding::kCp932},
    {"Shift-JIS after a character CP932 lacks", "\xf0\x9f\x98\x80\x82\xa0", Encoding::kCp932},
    {"overlong two bytes", "\xc0\xaf", Encoding::kCp932},
    {"overlong three bytes", "\xe0\x80\xaf", Encoding::kCp932},
    {"overlong four bytes", "\xf0\x80\x80\xaf", Encoding::kCp932},
    {"surrogate", "\xed\xa0\x80", Encoding::kCp932},
    {"past U+10FFFF", "\xf4\x90\x80\x80", Encoding::kCp932},
    {"lead byte F5", "\xf5\x80\x80\x80", Encoding::kCp932},
    {"lone continuation byte", "a\x80", Encoding::kCp932},
    {"cut short at the end", kLongAscii + "\xe3\x81", Encoding::kCp932},
    {"continuation missing",
     "\xe3\x81"
     "a",
     Encoding::kCp932},
    // The rule's one edge: CP932 bytes (縺 and a lead byte) that happen to be UTF-8 (あ).
    {"CP932 that happens to be UTF-8", "\xe3\x81\x82", Encoding::kUtf8},
};

// A case's name as a test's: letters and digits, the rest as _.
const auto CaseName = [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
};

class RuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(RuleTest, DecidesOncePerFile) {
  std::string bytes = GetParam().bytes;
  const std::string before = bytes;
  const utf8::Turned turned = utf8::ToCp932(bytes, 1);
  EXPECT_EQ(turned.encoding, GetParam().expected);
  if (turned.encoding == Encoding::kCp932) {
    EXPECT_EQ(bytes, before);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, RuleTest, testing::ValuesIn(kRuleCases), CaseName);

struct Converted {
  std::string bytes;
  std::vector<Fault> faults;
  bool operator==(const Converted&) const = default;
};

void PrintTo(const Converted& c, std::ostream* os) {
  *os << testing::PrintToString(c.bytes);
  for (const Fault& f : c.faults) *os << " " << testing::PrintToString(f);
}

Converted Convert(std::string bytes, std::size_t maxFaults = 100) {
  utf8::Turned turned = utf8::ToCp932(bytes, maxFaults);
  return {turned.faults.empty() ? bytes : "", turned.faults};
}

Fault NotInCp932(int line, char32_t c) { return {Fault::Kind::kNotInCp932, line, c}; }

TEST(ToCp932Test, CharactersTakeTheirCp932Codes) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xe3\x81\x82\xe6\xbc\xa2", "\x82\xa0\x8a\xbf"},  // あ漢
      {"\xef\xbd\xb1", "\xb1"},                          // half-width ｱ: one byte
      {"\xe2\x91\xa0\xe2\x85\xa0", "\x87\x40\x87\x54"},  // ①Ⅰ in the NEC row
      {"\xe9\xab\x99", "\xfb\xfc"},                      // 髙 in the IBM rows
      {"\xee\x80\x80", "\xf0\x40"},                      // the first user-defined code
      {"\xef\xbf\xa2\xe2\x88\xb5", "\x81\xca\x81\xe6"},  // ￢∵ take the first of their codes
      // The characters editors write for CP932's own: 〜 − ‖ ¢ £ ¬ —
      {"\xe3\x80\x9c\xe2\x88\x92\xe2\x80\x96\xc2\xa2\xc2\xa3\xc2\xac\xe2\x80\x94",
       "\x81\x60\x81\x7c\x81\x61\x81\x91\x81\x92\x81\xca\x81\x5c"},
      // ASCII and line ends stay; the byte-order mark goes.
      {"\xef\xbb\xbf\\~\r\n\r\n\x7f\x1a\x1c\x00\xe3\x81\x82"
       "abcdefghijklmnop\n"s,
       "\\~\r\n\r\n\x7f\x1a\x1c\x00\x82\xa0"
       "abcdefghijklmnop\n"s},
  };
  for (const auto& [utf8Text, cp932Text] : cases) {
    EXPECT_EQ(Convert(utf8Text), (Converted{cp932Text, {}})) << utf8Text;
  }
}

// Each character that CP932 cannot hold, on the line where the loader reads it; ¥ and ‾,
// which glibc writes as \ and ~, are among them.
TEST(ToCp932Test, CharactersOutsideCp932AreFaultsWithTheirLines) {
  const std::string text =
      "\xf0\x9f\x98\x80 a\n"         // 😀, line 1
      "\xf0\xa0\xae\xb7\r\n"         // 𠮷, line 2
      "\xed\x95\x9c\r"               // 한, line 3, a lone CR ends it
      "\xc2\xa5\xe2\x80\xbe\r\n"     // ¥ ‾, line 4
      "\xe3\x81\x82\xc2\x80\n\r\n";  // あ and U+0080, line 5
  EXPECT_EQ(Convert(text), (Converted{"",
                                      {NotInCp932(1, U'\U0001F600'), NotInCp932(2, U'\U00020BB7'),
                                       NotInCp932(3, U'\uD55C'), NotInCp932(4, U'\u00A5'),
                                       NotInCp932(4, U'\u203E'), NotInCp932(5, U'\u0080')}}));
  EXPECT_EQ(Convert(text, 2).faults.size(), 2u);
  // A CR, a character that is dropped, then an LF are two line ends, as in the file.
  EXPECT_EQ(Convert("a\r\xf0\x9f\x98\x80\n\xf0\x9f\x98\x80").faults,
            (std::vector<Fault>{NotInCp932(2, U'\U0001F600'), NotInCp932(3, U'\U0001F600')}));
}

Fault NotUtf8(int line, int column, unsigned char byte) {
  return {Fault::Kind::kNotUtf8, line, 0, column, byte};
}

TEST(ToCp932Test, BytesAfterAByteOrderMarkThatAreNotUtf8StopTheTurning) {
  EXPECT_EQ(Convert("\xef\xbb\xbf<<## Top ##>>\nT\n\x82\xa0\n\xf0\x9f\x98\x80").faults,
            (std::vector<Fault>{NotUtf8(3, 1, 0x82)}));
  // The mark is no byte of the first line.
  EXPECT_EQ(Convert("\xef\xbb\xbf"
                    "ab\xe9")
                .faults,
            (std::vector<Fault>{NotUtf8(1, 3, 0xe9)}));
}

// UTF-8 that breaks somewhere is still UTF-8 when its sequences of three or four bytes
// outnumber the bytes that belong to none: it is refused at the first byte that breaks.
// CP932 text makes sequences by chance, mostly of two bytes, and stays CP932.
struct DamagedCase {
  const char* name;
  std::string bytes;
  std::vector<Fault> faults;  // none: CP932, its bytes as they were
};

const std::string kSet =
    "<<## Top ##>>\n\xe3\x81\xaf\xe3\x81\x98\xe3\x82\x81\xe3\x81\xa6\nP\n";  // はじめて

const DamagedCase kDamagedCases[] = {
    {"Latin-1 byte in a comment", kSet + "/ caf\xe9\n\xe6\x9c\xac __\n", {NotUtf8(4, 6, 0xe9)}},
    {"overlong two bytes", kSet + "/ \xc0\xaf\n", {NotUtf8(4, 3, 0xc0)}},
    {"overlong three bytes", kSet + "/ \xe0\x80\xaf\n", {NotUtf8(4, 3, 0xe0)}},
    {"surrogate", kSet + "/ \xed\xa0\x80\n", {NotUtf8(4, 3, 0xed)}},
    {"past U+10FFFF", kSet + "\xe6\x9c\xac __\n/ \xf4\x90\x80\x80", {NotUtf8(5, 3, 0xf4)}},
    {"cut short at the end", kSet + "\xe3\x81", {NotUtf8(4, 1, 0xe3)}},
    {"lines that end in CR LF and a lone CR",
     "\xe3\x81\x82\r\n\xe3\x81\x82\r\xe3\x81\x82 \x80",
     {NotUtf8(3, 5, 0x80)}},
    {"after a character CP932 lacks",
     kSet + "\xf0\x9f\x98\x80\n\xe9",
     {NotInCp932(4, U'\U0001F600'), NotUtf8(5, 1, 0xe9)}},
    {"broken before the UTF-8 that outnumbers it", "\xe9\n" + kSet, {NotUtf8(1, 1, 0xe9)}},
    // Two sequences against one byte is UTF-8; one against one is not.
    {"two against one", "\xe3\x81\x82\xe3\x81\x82\xe9", {NotUtf8(1, 7, 0xe9)}},
    {"one against one", "\xe3\x81\x82\xe9", {}},
    // Bytes that break come first; the sequences after them still tip it.
    {"two bytes, then three sequences",
     "\xe9\xe9\xe3\x81\x82\xe3\x81\x82\xe3\x81\x82",
     {NotUtf8(1, 1, 0xe9)}},
    // CP932: 個までで、 is four two-byte sequences and one byte; さんぎょうめ holds a
    // three-byte and a four-byte sequence.
    {"CP932 two-byte sequences", "\x8c\xc2\x82\xdc\x82\xc5\x82\xc5\x81\x41", {}},
    {"CP932 longer sequences", "\x82\xb3\x82\xf1\x82\xac\x82\xe5\x82\xa4\x82\xdf", {}},
    {"CP932 after UTF-8", kSet + "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8", {}},
    // CP932 whose bytes happen to be UTF-8 (あああ), kept CP932 by a comment of kana,
    // / あいうえお.
    {"CP932 kept by a comment of kana",
     "\xe3\x81\x82\xe3\x81\x82\xe3\x81\x82\n/ \x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8",
     {}},
    {"two-byte UTF-8 does not count", "\xc3\xa9\xc3\xa9\xc3\xa9\xe9", {}},
};

class DamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTest, IsRefusedWhereItBreaks) {
  std::string bytes = GetParam().bytes;
  const std::string before = bytes;
  const utf8::Turned turned = utf8::ToCp932(bytes, 100);
  EXPECT_EQ(turned.faults, GetParam().faults);
  EXPECT_EQ(turned.encoding, GetParam().faults.empty() ? Encoding::kCp932 : Encoding::kUtf8);
  EXPECT_EQ(bytes, before);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTest, testing::ValuesIn(kDamagedCases), CaseName);

}  // namespace
