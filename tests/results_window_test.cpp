// 結果 by keys and by ear: where Tab, the arrows and Return go, and what a screen reader
// reads of its table and its chart.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/results_window.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/cp932_text.h"

using namespace ui_words;

namespace {

constexpr int kDay = 20817;  // 2026-12-30

QString Utf8(const char* text) { return QString::fromUtf8(text); }

std::string Bytes(std::u16string_view text) { return cp932::FromUtf16(text); }

RoundAnswer Answered(int question, const std::string& text, bool firstTry,
                     const std::vector<std::string>& wrong, double seconds) {
  RoundAnswer answer;
  answer.question = question;
  answer.text = text;
  answer.firstTry = firstTry;
  answer.wrongChoices = wrong;
  answer.seconds = seconds;
  return answer;
}

// A question with readings missed at the first try, and a plain one right; the rate of
// two days out of three, the middle one without answers.
class ResultsWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::vector<RoundAnswer> round = {
        Answered(1, "A __", true, {}, 2.5),
        Answered(2, Bytes(u"東京《とうきょう》は __ です。"), false, {Bytes(u"大阪《おおさか》")},
                 4),
    };
    const std::vector<DayRate> rates = {{kDay - 2, 4, 3}, {kDay - 1, 0, 0}, {kDay, 2, 2}};
    window = std::make_unique<ResultsWindow>(round, rates, nullptr);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->Table()->setFocus(Qt::OtherFocusReason);
  }

  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  QPushButton* CloseButton() const {
    for (auto* button : window->findChildren<QPushButton*>()) {
      if (button->text() == Tr(kClose)) return button;
    }
    return nullptr;
  }
  static QString Said(QObject* object, QAccessible::Text kind = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(object)->text(kind);
  }

  std::unique_ptr<ResultsWindow> window;
};

// Tab goes from the table to the chart and the buttons and round again, Shift+Tab back;
// the arrows walk the cells.
TEST_F(ResultsWindowTest, TabLeavesTheTableForTheChartAndTheButtons) {
  QTableWidget* table = window->Table();
  ASSERT_EQ(QApplication::focusWidget(), table);
  const std::vector<QWidget*> forth = {window->Chart(), window->DrillMissedButton(), CloseButton(),
                                       table};
  for (QWidget* next : forth) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
  const std::vector<QWidget*> back = {CloseButton(), window->DrillMissedButton(), window->Chart(),
                                      table};
  for (QWidget* previous : back) {
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), previous) << previous->metaObject()->className();
  }
}

TEST_F(ResultsWindowTest, TheFirstDownLandsOnTheFirstRow) {
  QTableWidget* table = window->Table();
  EXPECT_FALSE(table->currentIndex().isValid());
  Press(Qt::Key_Down);
  EXPECT_EQ(table->currentRow(), 0);
  EXPECT_EQ(table->currentColumn(), 0);
  EXPECT_TRUE(table->item(0, 4)->isSelected());  // the whole row
  Press(Qt::Key_Down);
  EXPECT_EQ(table->currentRow(), 1);
  Press(Qt::Key_Right);
  EXPECT_EQ(table->currentColumn(), 1);
  EXPECT_EQ(QApplication::focusWidget(), table);
}

// Return presses the button that has the focus, and nothing else.
TEST_F(ResultsWindowTest, ReturnPressesOnlyTheFocusedButton) {
  QSignalSpy drillMissed(window.get(), &ResultsWindow::DrillMissedAsked);
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    Press(Qt::Key_Down);
    Press(key);
    EXPECT_TRUE(window->isVisible()) << "on the table";
    window->Chart()->setFocus(Qt::TabFocusReason);
    Press(key);
    EXPECT_TRUE(window->isVisible()) << "on the chart";
    window->Table()->setFocus(Qt::TabFocusReason);
  }
  EXPECT_EQ(drillMissed.count(), 0);
  window->DrillMissedButton()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  EXPECT_EQ(drillMissed.count(), 1);
  CloseButton()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Return);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ResultsWindowTest, EscapeClosesFromTheTable) {
  Press(Qt::Key_Down);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

// Each cell reads in words; the question reads as the drill's question text does.
TEST_F(ResultsWindowTest, EachRowReadsInWords) {
  QTableWidget* table = window->Table();
  EXPECT_EQ(Said(table), Tr(kResultsTableName));
  QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(table)->tableInterface();
  ASSERT_NE(cells, nullptr);
  const struct {
    int row, column;
    const char* shown;
    const char* said;
  } cases[] = {
      // the missed question first
      {0, 0, "2", "2"},           {0, 1, "東京は __ です。", "東京（とうきょう）は 空欄 です。"},
      {0, 2, "×", "不正解"},      {0, 3, "大阪", "大阪"},
      {0, 4, "4.0 秒", "4.0 秒"}, {1, 1, "A __", "A 空欄"},
      {1, 2, "○", "正解"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table->item(c.row, c.column)->text(), Utf8(c.shown)) << c.row << "," << c.column;
    EXPECT_EQ(cells->cellAt(c.row, c.column)->text(QAccessible::Name), Utf8(c.said))
        << c.row << "," << c.column;
  }
  // The readings are shown on the question that has them.
  EXPECT_EQ(table->item(0, 1)->toolTip(), Utf8("東京（とうきょう）は 空欄 です。"));
  EXPECT_TRUE(table->item(1, 1)->toolTip().isEmpty());
}

// The chart is named by its title and described by the figures it draws.
TEST_F(ResultsWindowTest, TheChartReadsItsFigures) {
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window->Chart())->role(), QAccessible::Chart);
  EXPECT_EQ(Said(window->Chart()), Tr(kRateChartTitle));
  EXPECT_EQ(Said(window->Chart(), QAccessible::Description), Utf8("12月28日 75%、12月30日 100%"));
}

}  // namespace
