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
        Case{"兄は", "兄|ケイ は|ハ", "兄《あに》は"},
        // a number and its counter are one word, read with the counter's sound changes
        Case{"七時に", "七|ナナ 時|ジ に|ニ", "七時《しちじ》に"},
        Case{"三本と六本と四本", "三|サン 本|ホン と|ト 六|ロク 本|ホン と|ト 四|ヨン 本|ホン",
             "三本《さんぼん》と六本《ろっぽん》と四本《よんほん》"},
        Case{"十分で六分", "十|ジュウ 分|フン で|デ 六|ロク 分|フン",
             "十分《じゅっぷん》で六分《ろっぷん》"},
        Case{"十分です", "十分|ジュウブン です|デス", "十分《じゅうぶん》です"},
        Case{"一人と二人と四人", "一|イチ 人|ニン と|ト 二|ニ 人|ニン と|ト 四|ヨン 人|ニン",
             "一人《ひとり》と二人《ふたり》と四人《よにん》"},
        Case{"四月一日と一日", "四月|シガツ 一|イチ 日|ニチ と|ト 一|イチ 日|ニチ",
             "四月《しがつ》｜一日《ついたち》と一日《いちにち》"},
        Case{"二十日に十四日", "二|ニ 十|ジュウ 日|ニチ に|ニ 十|ジュウ 四|ヨン 日|ニチ",
             "二十日《はつか》に十四日《じゅうよっか》"},
        Case{"十九日", "十|ジュウ 九|キュウ 日|ニチ", "十九日《じゅうくにち》"},
        Case{"一か月", "一|イチ か|カ 月|ゲツ", "一《いっ》か月《げつ》"},
        Case{"三百円", "三|サン 百|ヒャク 円|エン", "三百円《さんびゃくえん》"},
        Case{"三階と何階", "三|サン 階|カイ と|ト 何|ナン 階|カイ",
             "三階《さんがい》と何階《なんがい》"},
        Case{"八冊", "八|ハチ 冊|サツ", "八冊《はっさつ》"},
        Case{"二十歳", "二|ニ 十|ジュウ 歳|サイ", "二十歳《はたち》"},
        Case{"千九百年", "千|セン 九|キュウ 百|ヒャク 年|ネン", "千九百年《せんきゅうひゃくねん》"},
        Case{"一万五千", "一|イチ 万|マン 五|ゴ 千|セン", "一万五千《いちまんごせん》"},
        // a counter it does not know leaves the dictionary's words as they are
        Case{"一つ", "一|ヒト つ|ツ", "一《ひと》つ"},
        // numerals that are no number are not read as one
        Case{"十十", "十|ジュウ 十|ジュウ", "十《じゅう》｜十《じゅう》"},
        // a base after a space needs no bar, whatever the byte before the space
        Case{"上手 下手", "上手|ジョウズ 下手|ヘタ", "上手《じょうず》 下手《へた》"},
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

// Each numeral a word of its own: the line is read in time, each numeral as the dictionary
// reads it, since no number is so long.
TEST(Placing, ALineOfManyNumeralsIsReadWordByWord) {
  std::string line, words;
  for (int i = 0; i < 100000; ++i) {
    line += "\x8f\x5c";                                             // 十
    words += "\xe5\x8d\x81|\xe3\x82\xb8\xe3\x83\xa5\xe3\x82\xa6 ";  // 十|ジュウ
  }
  words.pop_back();
  TableDictionary dictionary(
      std::map<std::string, std::string>{{cp932::ToUtf8(Cp932(line)), words}});
  const std::vector<GuessedReading> readings = GuessReadings(line, dictionary);
  ASSERT_EQ(readings.size(), 100000u);
  EXPECT_EQ(readings.back().reading, "\x82\xb6\x82\xe3\x82\xa4");  // じゅう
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
