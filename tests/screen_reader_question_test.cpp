#include <gtest/gtest.h>

#include "text/cp932_text.h"
#include "view/screen_reader_question.h"

namespace {

std::string Bytes(std::u16string_view text) { return cp932::FromUtf16(text); }

TEST(ScreenReaderQuestionTest, ReadingsAfterTheirBasesAndBlanksAsAWord) {
  const struct {
    std::u16string_view text, said;
  } cases[] = {
      {u"東京《とうきょう》 __", u"東京（とうきょう） 空欄"},
      {u"｜東京都《とうきょうと》は __ です。", u"東京都（とうきょうと）は 空欄 です。"},
      {u"日本の大学", u"日本の大学"},
      // every underscore of a blank goes with it; underscores that are no blank stay
      {u"A _____ B", u"A 空欄 B"},
      {u"A_B __", u"A_B 空欄"},
      {u"", u""},
      // a reading over a blank stands after it, as the drill draws it over the blank
      {u"｜ __《とうきょう》です", u" 空欄（とうきょう）です"},
      // marks that make no reading are read as they stand
      {u"東京《とうきょう", u"東京《とうきょう"},
      // the lines on one line
      {u"一行目\r\n東京《とうきょう》 __", u"一行目 東京（とうきょう） 空欄"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp932::ToUtf16(Cp932(ScreenReaderQuestion(Bytes(c.text)))), c.said);
  }
}

}  // namespace
