// Readings placed from a dictionary's words as a teacher writes them, against a dictionary
// that answers from a table.
#include <gtest/gtest.h>

#include <map>

#include "table_dictionary.h"
#include "text/cp932_text.h"
#include "text/reading_guess.h"
#include "text/reading_marks.h"

namespace {

std::string Cp932Of(std::string_view utf8) {
  std::u16string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    char16_t c = size == 1 ? lead : lead & (0x7F >> size);
    for (int k = 1; k < size; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    units.push_back(c);
    i += size;
  }
  return cp932::FromUtf16(units);
}

// The text with its guessed readings written in, as UTF-8.
std::string Marked(const std::string& text, const std::vector<GuessedReading>& readings) {
  return cp932::ToUtf8(Cp932(WithReadingMarks(text, readings).text));
}

struct Case {
  const char* line;   // UTF-8, as the file has it
  const char* words;  // what the dictionary says of the line without its readings
  const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.line; }

class Placing : public testing::TestWithParam<Case> {};

TEST_P(Placing, AsATeacherWrites) {
  const Case& c = GetParam();
  std::string analysed = c.line;
  // The dictionary sees the line without the readings the file gives.
  for (std::size_t open; (open = analysed.find("《")) != std::string::npos;)
    analysed.erase(open, analysed.find("》", open) + std::string("》").size() - open);
  TableDictionary dictionary({{analysed, c.words}});
  const std::string text = Cp932Of(c.line);
  EXPECT_EQ(Marked(text, GuessReadings(text, dictionary)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Placing,
    testing::Values(
        // okurigana stay outside the reading
        Case{"食べます", "食べ|タベ ます|マス", "食《た》べます"},
        // a compound the dictionary reads as one is one base
        Case{"東京へ", "東京|トウキョウ へ|ヘ", "東京《とうきょう》へ"},
        // kana between kanji split the word into bases
        Case{"取り扱い", "取り扱い|トリアツカイ", "取《と》り扱《あつか》い"},
        // a prefix of kana stays outside
        Case{"お茶", "お茶|オチャ", "お茶《ちゃ》"},
        // 々 is kept with its kanji
        Case{"人々が", "人々|ヒトビト が|ガ", "人々《ひとびと》が"},
        // a reading the file gives is kept and its base gets none
        Case{"東京《とうと》へ行く", "東京|トウキョウ へ|ヘ 行く|イク",
             "東京《とうと》へ行《い》く"},
        // a word the dictionary cannot read gets nothing
        Case{"鬮だ", "鬮 だ|ダ", "鬮だ"},
        // kana that do not match the reading: nothing rather than a wrong split
        Case{"食べる", "食べる|ノム", "食べる"},
        // kana alone and half-width kana are untouched
        Case{"ｶﾅと かな", "ｶﾅ|カナ と|ト かな|カナ", "ｶﾅと かな"},
        // a line of only 々 has no word to read
        Case{"々々々", "々々々", "々々々"},
        // nor a symbol that the dictionary reads as itself
        Case{"々々", "々|々 々|々", "々々"},
        // textbook readings win over the dictionary's
        Case{"日本へ", "日本|ニッポン へ|ヘ", "日本《にほん》へ"},
        Case{"七時に", "七|ナナ 時|ジ に|ニ", "七時《しちじ》に"},
        Case{"何ですか", "何|ナニ です|デス か|カ", "何《なん》ですか"},
        Case{"何を", "何|ナン を|ヲ", "何《なに》を"},
        // a base after a kanji the dictionary cannot read starts with a bar
        Case{"鬮東京", "鬮 東京|トウキョウ", "鬮｜東京《とうきょう》"},
        // a blank's reading and the blank stay as they are
        Case{"私は __ です", "私|ワタシ は|ハ __ です|デス", "私《わたし》は __ です"}));

TEST(Placing, GuessedReadingsAreToldFromTheFiles) {
  const std::string text = Cp932Of("東京《とうと》へ行く");
  TableDictionary dictionary(
      std::map<std::string, std::string>{{"東京へ行く", "東京|トウキョウ へ|ヘ 行く|イク"}});
  EXPECT_EQ(WithReadingMarks(text, GuessReadings(text, dictionary)).guessed,
            (std::vector<bool>{false, true}));
}

TEST(Placing, ALineOfManyKanjiIsOneBase) {
  std::string line, reading;
  for (int i = 0; i < 100000; ++i) {
    line += "\x8a\xbf";         // 漢
    reading += "\xe3\x82\xab";  // カ
  }
  const std::string utf8 = cp932::ToUtf8(Cp932(line));
  TableDictionary dictionary(std::map<std::string, std::string>{{utf8, utf8 + "|" + reading}});
  const std::vector<GuessedReading> readings = GuessReadings(line, dictionary);
  ASSERT_EQ(readings.size(), 1u);
  EXPECT_EQ(readings[0].begin, 0u);
  EXPECT_EQ(readings[0].end, line.size());
  EXPECT_EQ(readings[0].reading.size(), 2u * 100000);
}

}  // namespace
