// The whole sample drill in the real main window, then its worksheet printed to PDF.
#include <QAccessible>
#include <QFileInfo>
#include <QPushButton>
#include <set>

#include "media/picture.h"
#include "res/ui_words.h"
#include "res/words.h"
#include "ui_test_support.h"
#include "view/drill_state.h"

namespace {

QPushButton* ButtonOf(int id) {
  return qobject_cast<QPushButton*>(UiTest::Frame()->Form().Control(id));
}

// The colour at the top left of the question's picture, as the window shows it.
QColor PictureCorner() {
  FormWidget& form = UiTest::Frame()->Form();
  return form.grab().toImage().pixelColor(
      form.Units().FormPoint(QPoint(kPictureOriginX + 2, kPictureOriginY + 2)).toPoint());
}

// Each question shows its picture, in whatever format its file is, and plays its sound.
void SeeAndHear(int question) {
  const QColor background = UiTest::Frame()->Form().palette().color(QPalette::Window);
  const std::set<int> pictures{1, 4, 5, 8, 12}, sounds{1, 5, 6, 8, 13};
  EXPECT_EQ(PictureCorner() != background, pictures.count(question) != 0) << question;
  if (question == 12) {
    EXPECT_EQ(PictureCorner(), QColor(0x10, 0x20, 0x50));  // the PNG
  }
  if (question == 14) {  // readings over its kanji, read aloud after them
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(UiTest::Frame()->Form().Control(IDC_QUESTION_TEXT))
            ->textInterface();
    EXPECT_TRUE(text->text(0, text->characterCount())
                    .startsWith(QString::fromUtf8("東京（とうきょう）は 日本（にほん）の 空欄")));
  }
  QWidget* play = UiTest::Frame()->Form().Control(IDC_PLAY);
  ASSERT_EQ(play->isVisible(), sounds.count(question) != 0) << question;
  if (!play->isVisible()) return;
  QTest::mouseClick(qobject_cast<QPushButton*>(play), Qt::LeftButton);
  EXPECT_TRUE(UiTest::Frame()->View().m_bSoundOpen) << question;  // WAV, Ogg or MP3
}

TEST_F(UiTest, TheSampleDrillFromStartToCompletionThenItsWorksheet) {
  const QString set = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  ASSERT_TRUE(Start({set}));
  FormWidget& form = Frame()->Form();
  CRendoDoc& doc = Frame()->Document();
  ASSERT_EQ(doc.m_nCount, 14);
  EXPECT_TRUE(form.Control(IDC_PLAY)->isVisible());  // question 1 has its sound

  // The learner knows the answers but slips once on question 1: it comes back last.
  std::vector<int> shown;
  bool slipped = false;
  for (int presses = 0; box.shown.empty() && presses < 200; ++presses) {
    if (form.Control(IDC_NEXT)->isVisible()) {
      QTest::mouseClick(ButtonOf(IDC_NEXT), Qt::LeftButton);
      continue;
    }
    if (g_nBlank == 1 && (shown.empty() || shown.back() != doc.m_nCurrent)) {
      shown.push_back(doc.m_nCurrent);
      SeeAndHear(doc.m_nCurrent);
    }
    const int right = g_nKeyButton[g_nBlank];
    QTest::mouseClick(ButtonOf(ChoiceButtonId(slipped ? right : right % 2 + 1)), Qt::LeftButton);
    if (!slipped) {
      EXPECT_NE(form.GetText(IDC_QUESTION_TEXT).find(" [["), std::string::npos);
      slipped = true;
    }
  }
  std::vector<int> expected;
  for (int i = 1; i <= 14; ++i) expected.push_back(i);
  expected.push_back(1);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), words::kQuestionText);
  EXPECT_EQ(form.GetText(IDC_TITLE), words::kTitle);
  EXPECT_FALSE(form.Control(IDC_NEXT)->isVisible());
  EXPECT_TRUE(doc.m_strMediaPrefix.empty());

  // The emptied set is read anew and printed.
  dialogs.nextOpen = set;
  Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
  ASSERT_EQ(doc.m_nCount, 14);
  const QString pdf = Path("lesson1.pdf");
  PrintToPdf(pdf);
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

}  // namespace
