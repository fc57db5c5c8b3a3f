// The code page's one table, read both ways: what the screen shows of CP932 bytes and the
// bytes that the program writes for a text are the same table's.
#include <gtest/gtest.h>

#include <string>

#include "text/cp932.h"
#include "text/cp932_table.h"
#include "text/cp932_text.h"
#include "text/utf8_text.h"

namespace {

std::string CodeBytes(unsigned code) {
  return code < 0x100 ? std::string(1, static_cast<char>(code))
                      : std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// Every code that reads as a character beyond ASCII is written back as itself, unless the
// code page holds that character twice (the NEC and IBM rows), and a UTF-8 file turns the
// character into the same bytes.
TEST(Cp932TextTest, EveryCodeReadsAsTheCharacterThatIsWrittenAsIt) {
  int read = 0;
  int repeated = 0;
  for (unsigned code = 0x80; code <= 0xFFFF; ++code) {
    const unsigned trail = code & 0xFF;
    if (code >= 0x100 &&
        (!cp932::IsLeadByte(code >> 8) || trail < 0x40 || trail == 0x7F || trail > 0xFC))
      continue;
    const std::string bytes = CodeBytes(code);
    const std::u16string character = cp932::ToUtf16(Cp932(bytes));
    ASSERT_EQ(character.size(), 1u) << std::hex << code;
    if (character[0] == u'\uFFFD' || character[0] < 0x80) continue;
    ++read;
    const std::string written = cp932::FromUtf16(character);
    if (written != bytes) {
      ++repeated;
      ASSERT_EQ(cp932::ToUtf16(Cp932(written)), character) << std::hex << code;
    }
    std::string utf8 = "\xef\xbb\xbf";  // marked as UTF-8
    const char32_t c = character[0];
    if (c < 0x800) {
      utf8 += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      utf8 += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    }
    ASSERT_TRUE(utf8::ToCp932(utf8, 1).faults.empty()) << std::hex << code;
    ASSERT_EQ(utf8, written) << std::hex << code;
  }
  // 63 half-width kana and 9,604 double-byte codes, the user-defined area among them; the NEC
  // and IBM rows that repeat other codes.
  EXPECT_EQ(read, 63 + 9604);
  EXPECT_EQ(repeated, 398);
}

// Every character that the table writes reads back as itself, but the editors' stand-ins,
// which read as the code page's own characters.
TEST(Cp932TextTest, EveryCharacterWrittenReadsBack) {
  const std::pair<char16_t, char16_t> standIns[] = {
      {u'\u301C', u'\uFF5E'}, {u'\u2212', u'\uFF0D'}, {u'\u2016', u'\u2225'},
      {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
      {u'\u2014', u'\u2015'},
  };
  const cp932::CodeTable& table = cp932::CodesOfCharacters();
  int taken = 0;
  for (char32_t c = 0x80; c < table.size(); ++c) {
    if (table[c] == 0) continue;
    ++taken;
    std::u16string expected(1, static_cast<char16_t>(c));
    for (const auto& [standIn, forCp932] : standIns) {
      if (c == standIn) expected = std::u16string(1, forCp932);
    }
    ASSERT_EQ(cp932::FromUtf16(std::u16string(1, static_cast<char16_t>(c))), CodeBytes(table[c]));
    ASSERT_EQ(cp932::ToUtf16(Cp932(CodeBytes(table[c]))), expected)
        << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(taken, 9269 + 7);  // the characters that go there and back, and the stand-ins
}

// Bytes that are no character, and characters that the code page cannot hold.
TEST(Cp932TextTest, WhatIsNoCharacterIsMarked) {
  const struct {
    const char* bytes;
    std::u16string text;
  } reads[] = {
      {"a\x82", u"a\uFFFD"},  // a lead byte at the end
      {"\x82\x0a"
       "b",
       u"\uFFFD\nb"},         // a lead byte before a line end
      {"\x82 ", u"\uFFFD "},  // and before a byte that is no trail byte
      {"\x82\xa0\x82\xa0", u"ああ"},
      {"\x85\x40", u"\uFFFD"},  // a row of the code page that is empty
      {"\xff", u"\uFFFD"},
  };
  for (const auto& r : reads) EXPECT_EQ(cp932::ToUtf16(Cp932(r.bytes)), r.text) << r.bytes;

  const struct {
    std::u16string text;
    const char* bytes;
  } writes[] = {
      {u"\U0001F600!", "?!"},                          // one mark for a pair
      {std::u16string(1, char16_t{0xD83D}), "?"},      // half of a pair
      {std::u16string{char16_t{0xDE00}, u'x'}, "?x"},  // the other half alone
      {u"한", "?"},
      {u"日本", "\x93\xfa\x96\x7b"},
  };
  for (const auto& w : writes) EXPECT_EQ(cp932::FromUtf16(w.text), w.bytes);
}

}  // namespace
