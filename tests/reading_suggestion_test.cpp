// Readings written into a question file in its own encoding and line ends, on its question
// text only, every other byte kept.
#include <gtest/gtest.h>

#include "doc/reading_comparison.h"
#include "doc/reading_suggestion.h"
#include "text/cp932_text.h"

namespace {

// Reads every 東京 as トウキョウ and 行く as イク, whatever the line.
class TwoWords : public ReadingDictionary {
 public:
  // The offsets are bytes of the UTF-8 text, three for each character here: in 京東京 the word 東京 is
  // [3,9).
  std::vector<DictionaryWord> Words(std::string_view utf8) const override {
    std::vector<DictionaryWord> words;
    for (const auto& [word, reading] :
         {std::pair<std::string_view, std::string_view>{"東京", "トウキョウ"}, {"行く", "イク"}}) {
      for (std::size_t at = utf8.find(word); at != std::string_view::npos;
           at = utf8.find(word, at + 1)) {
        words.push_back({at, at + word.size(), std::string(reading)});
      }
    }
    // The search goes word by word, so without the sort every 東京 would come before the first 行く,
    // even one that stands later in the text.
    std::sort(words.begin(), words.end(),
              [](const DictionaryWord& a, const DictionaryWord& b) { return a.begin < b.begin; });
    return words;
  }
};

// 東京 stands in the title, on the path line, in a comment, among the choices and with a reading
// already; only the line 東京へ行く __ may gain readings.
std::string Utf8Set(std::string_view end) {
  const std::string e(end);
  return "<<## Top ##>>" + e + "東京" + e + "東京/絵" + e + "/ 東京" + e + "東京へ行く __" + e +
         "#東京#京都" + e + "1" + e + "東京《とうと》へ" + e + "#a" + e + "1" + e +
         "<<## End ##>>" + e;
}

// The dictionary's katakana come back as hiragana, and 行く with イク is marked 行《い》く: the ending く,
// which the reading shares, stays outside the marks.
std::string Expected(std::string_view end) {
  const std::string e(end);
  return "<<## Top ##>>" + e + "東京" + e + "東京/絵" + e + "/ 東京" + e +
         "東京《とうきょう》へ行《い》く __" + e + "#東京#京都" + e + "1" + e + "東京《とうと》へ" +
         e + "#a" + e + "1" + e + "<<## End ##>>" + e;
}

struct Case {
  utf8::Encoding encoding;
  const char* end;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << static_cast<int>(c.encoding) << (c.end[0] == '\r' ? "_crlf" : "_lf");
}

class Suggestion : public testing::TestWithParam<Case> {};

TEST_P(Suggestion, KeepsEveryOtherByte) {
  const Case& c = GetParam();
  std::string original = Utf8Set(c.end);
  std::string expected = Expected(c.end);
  // The CP932 copy is passed whatever the file's encoding, and is made before the mark is put on,
  // so it never carries one.
  std::string cp932 = original;
  utf8::ToCp932(cp932, 1);
  if (c.encoding == utf8::Encoding::kCp932) {
    original = cp932;
    utf8::ToCp932(expected, 1);
  } else if (c.encoding == utf8::Encoding::kUtf8WithMark) {
    original = "\xEF\xBB\xBF" + original;
    expected = "\xEF\xBB\xBF" + expected;
  }
  EXPECT_EQ(SuggestReadings(original, cp932, c.encoding, TwoWords()), expected);
}

INSTANTIATE_TEST_SUITE_P(Encodings, Suggestion,
                         testing::Values(Case{utf8::Encoding::kCp932, "\r\n"},
                                         Case{utf8::Encoding::kCp932, "\n"},
                                         Case{utf8::Encoding::kUtf8, "\n"},
                                         Case{utf8::Encoding::kUtf8WithMark, "\r\n"}));

TEST(Suggestion, ABaseAfterAnUnreadKanjiStartsWithABar) {
  // Without the bar the base would reach back over the whole run of kanji, and とうきょう would stand
  // over 京東京.
  const std::string set = "<<## Top ##>>\nt\np\n\x8b\x9e\x93\x8c\x8b\x9e\n#a\n1\n";  // 京東京
  EXPECT_EQ(cp932::ToUtf8(Cp932(SuggestReadings(set, set, utf8::Encoding::kCp932, TwoWords()))),
            "<<## Top ##>>\nt\np\n京｜東京《とうきょう》\n#a\n1\n");
}

}  // namespace

TEST(ReadingComparison, ReadingsThatDifferFromTheDictionarysAreFound) {
  std::string set =
      "<<## Top ##>>\nt\np\n東京《とうきょう》へ行《い》く __\n#東京《とうと》\n1\n"
      "/ 東京《とうと》\n東京《とうと》と｜行く《ゆく》と行《ゆ》く __\n#a\n1\n";
  utf8::ToCp932(set, 1);
  const std::vector<DifferentReading> found = DifferentReadings(set, TwoWords());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].line, 8);
  EXPECT_EQ(cp932::ToUtf8(Cp932(found[0].written)), "東京《とうと》");
  EXPECT_EQ(cp932::ToUtf8(Cp932(found[0].dictionary)), "とうきょう");
  EXPECT_EQ(cp932::ToUtf8(Cp932(found[1].written)), "行《ゆ》");
  EXPECT_EQ(cp932::ToUtf8(Cp932(found[1].dictionary)), "い");
}
