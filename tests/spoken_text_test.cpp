#include <gtest/gtest.h>

#include "table_dictionary.h"
#include "text/cp932_text.h"
#include "view/spoken_text.h"

namespace {

std::string Bytes(std::u16string_view text) { return cp932::FromUtf16(text); }

TEST(SpokenTextTest, QuestionAsItStands) {
  const struct {
    std::u16string_view text, said;
  } cases[] = {
      // the file's reading in place of its base; the blank as a word between pauses
      {u"東京《とうきょう》は __ です。", u"とうきょうは、空欄、 です。"},
      {u"日本《にほん》の大学", u"にほんの大学"},
      {u"日本の大学", u"日本の大学"},
      {u"｜東京都《とうきょうと》", u"とうきょうと"},
      // every underscore of a blank goes with it
      {u"A _____ B", u"A、空欄、 B"},
      {u" __", u"、空欄、"},
      {u"", u""},
      // filled blanks: a right choice is text; a wrong one loses its brackets
      {u"東京《とうきょう》は 大阪 です。", u"とうきょうは 大阪 です。"},
      {u"は  [[大阪]] です", u"は 大阪 です"},
      {u"は  [[大阪《おおさか》]] です", u"は おおさか です"},
      // lines joined by a pause, none after a line's own stop
      {u"一行目\r\n二行目。\r\n三行目、\r\n四行目", u"一行目、二行目。三行目、四行目"},
      // characters the dictionary may not know are passed as they are
      {u"①Ω♪ __", u"①Ω♪、空欄、"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpokenQuestion(Bytes(c.text)), Bytes(c.said))
        << std::string(c.text.begin(), c.text.end()).size();
  }
}

// A reading over a blank would give the answer away.
TEST(SpokenTextTest, AReadingOverAnUnfilledBlankIsNotSaid) {
  for (const std::u16string_view text :
       {u"｜ __《とうきょう》です", u"｜ [[大阪]]《とうきょう》です"}) {
    const std::string said = SpokenQuestion(Bytes(text));
    EXPECT_EQ(said.find(Bytes(u"とうきょう")), std::string::npos);
  }
}

// What the dictionary says of each line, without the readings the file gives.
const TableDictionary kDictionary({
    {"東京へ行く __", "東京|トウキョウ へ|ヘ 行く|イク"},
    {"私は学生", "私|ワタシ は|ハ 学生|ガクセイ"},
    {"日本へ", "日本|ニッポン へ|ヘ"},
    {" [[大阪]]です", "大阪|オオサカ です|デス"},
    {"は __東京", "は|ハ 東京|トウキョウ"},
    {"東京", "東京|トウキョウ"},
    {"大阪", "大阪|ダイハン"},
});

// With the dictionary's readings the engine is given them where the file gives none, line
// by line, as the form shows them; the file's own win, and a blank gets none.
TEST(SpokenTextTest, TheDictionarysReadingsWhereTheFileGivesNone) {
  const struct {
    std::u16string_view text, said, saidWithGuesses;
  } cases[] = {
      {u"東京《とうと》へ行く __", u"とうとへ行く、空欄、", u"とうとへいく、空欄、"},
      {u"私は学生\r\n日本へ", u"私は学生、日本へ", u"わたしはがくせい、にほんへ"},
      // the file's reading over a blank holding a wrong choice: neither is said
      {u"｜ [[大阪]]《とうきょう》です", u"大阪です", u"大阪です"},
      // the blank is passed over, the kanji after it read
      {u"は __東京", u"は、空欄、東京", u"は、空欄、とうきょう"},
      // a line the dictionary has no words for is said as it stands
      {u"未知の行", u"未知の行", u"未知の行"},
  };
  for (const auto& c : cases) {
    const std::string text = Bytes(c.text);
    EXPECT_EQ(SpokenQuestion(text), Bytes(c.said)) << cp932::ToUtf8(Cp932(text));
    EXPECT_EQ(SpokenQuestion(text, &kDictionary), Bytes(c.saidWithGuesses))
        << cp932::ToUtf8(Cp932(text));
  }
}

TEST(SpokenTextTest, ChoicesInOrderAfterTheirNumbers) {
  EXPECT_EQ(SpokenChoices({Bytes(u"東京《とうきょう》"), Bytes(u"大阪"), "pen"}),
            Bytes(u"1、とうきょう。2、大阪。3、pen。"));
  EXPECT_EQ(SpokenChoices({}), "");
  // with the dictionary's readings where the file gives none
  EXPECT_EQ(SpokenChoices({Bytes(u"東京"), Bytes(u"大阪《おおさか》"), "pen"}, &kDictionary),
            Bytes(u"1、とうきょう。2、おおさか。3、pen。"));
}

}  // namespace
