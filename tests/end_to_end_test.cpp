// The whole sample drill in the real main window, then its worksheet printed to PDF.
#include <QFileInfo>
#include <QPushButton>

#include "res/ui_words.h"
#include "res/words.h"
#include "ui_test_support.h"
#include "view/drill_state.h"

namespace {

QPushButton* ButtonOf(int id) {
  return qobject_cast<QPushButton*>(UiTest::Frame()->Form().Control(id));
}

TEST_F(UiTest, TheSampleDrillFromStartToCompletionThenItsWorksheet) {
  const QString set = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  ASSERT_TRUE(Start({set}));
  FormWidget& form = Frame()->Form();
  CRendoDoc& doc = Frame()->Document();
  ASSERT_EQ(doc.m_nCount, 13);
  EXPECT_TRUE(form.Control(IDC_PLAY)->isVisible());  // question 1 has its sound

  // The learner knows the answers but slips once on question 1: it comes back last.
  std::vector<int> shown;
  bool slipped = false;
  for (int presses = 0; box.shown.empty() && presses < 200; ++presses) {
    if (form.Control(IDC_NEXT)->isVisible()) {
      QTest::mouseClick(ButtonOf(IDC_NEXT), Qt::LeftButton);
      continue;
    }
    if (g_nBlank == 1) shown.push_back(doc.m_nCurrent);
    const int right = g_nKeyButton[g_nBlank];
    QTest::mouseClick(ButtonOf(ChoiceButtonId(slipped ? right : right % 2 + 1)), Qt::LeftButton);
    if (!slipped) {
      EXPECT_NE(form.GetText(IDC_QUESTION_TEXT).find(" [["), std::string::npos);
      slipped = true;
    }
  }
  std::vector<int> expected;
  for (int i = 1; i <= 13; ++i) expected.push_back(i);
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
  ASSERT_EQ(doc.m_nCount, 13);
  const QString pdf = Path("lesson1.pdf");
  Frame()->Printer().SetDialog([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  Frame()->Action(ui_words::ID_FILE_PRINT)->trigger();
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

}  // namespace
