// View > 読みを自動で付ける: the dictionary's readings over the kanji that the file gives
// none, drawn lighter and read aloud, the file's own kept; off by default, remembered.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QStatusBar>

#include "app/main_frame.h"
#include "media/reading_module.h"
#include "res/ui_words.h"
#include "ui_test_support.h"
#include "view/qt_form_widget.h"
#include "view/qt_ruby_text_edit.h"

namespace {

class GuessedReadingsTest : public UiTest {
 protected:
  RubyTextEdit* Edit() {
    return qobject_cast<RubyTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT));
  }
  QString Spoken() {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Edit())->textInterface();
    return text->text(0, text->characterCount());
  }
};

// 東京《とうと》へ行く __ : the file reads 東京 its own way; 行 has no reading.
const std::string kSet =
    "<<## Top ##>>\nT\nset\n\x93\x8c\x8b\x9e\x81\x73\x82\xc6\x82\xa4\x82\xc6\x81\x74\x82\xd6"
    "\x8d\x73\x82\xad __\n#a#b\n1\n";

TEST_F(GuessedReadingsTest, ShownLighterWhereTheFileGivesNone) {
  if (CheckReadings(kSystemReadingDictionary).refusal != OpenedReadings::Refusal::kNone) {
    GTEST_SKIP() << "no dictionary of readings";
  }
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  QAction* guess = Frame()->Action(ui_words::ID_VIEW_GUESSED_READINGS);
  ASSERT_TRUE(guess->isEnabled());
  EXPECT_FALSE(guess->isChecked());
  EXPECT_EQ(Spoken(), QString::fromUtf8("東京（とうと）へ行く 空欄\n"));
  guess->trigger();
  EXPECT_TRUE(guess->isChecked());
  EXPECT_EQ(Spoken(), QString::fromUtf8("東京（とうと）へ行（い）く 空欄\n"));
  QString own, guessed;
  for (const RubyTextEdit::ShownReading& reading : Edit()->ShownReadings()) {
    (reading.guessed ? guessed : own) += reading.text;
  }
  EXPECT_EQ(own, QString::fromUtf8("とうと"));
  EXPECT_EQ(guessed, QString::fromUtf8("い"));
  // The drill's text is the file's.
  EXPECT_EQ(Frame()->Form().GetText(IDC_QUESTION_TEXT).find("\x82\xa2"), std::string::npos);
  Frame()->close();
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  EXPECT_TRUE(Frame()->Action(ui_words::ID_VIEW_GUESSED_READINGS)->isChecked());
  EXPECT_EQ(Spoken(), QString::fromUtf8("東京（とうと）へ行（い）く 空欄\n"));
}

}  // namespace
