#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBlock>
#include <QTextEdit>
#include <tuple>

#include "res/ui_words.h"
#include "res/words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"
#include "view/form_template.h"

namespace {

// これは __ です。 / ペン, 本, 机 in file order; then a second question.
const std::string kSet =
    "<<## Top ##>>\n\x95\x5c\x8e\xa6\nset\n"
    "\x82\xb1\x82\xea\x82\xcd __ "
    "\x82\xc5\x82\xb7\x81\x42\n#$\x83\x79\x83\x93#\x96\x7b#\x8a\xf7\n1\n"
    "A __ B\n#$x#y\n2\n";

QPushButton* Button(int k) {
  return qobject_cast<QPushButton*>(UiTest::Frame()->Form().Control(ChoiceButtonId(k)));
}

QString QuestionText() {
  return qobject_cast<QTextEdit*>(UiTest::Frame()->Form().Control(IDC_QUESTION_TEXT))
      ->toPlainText();
}

using FormTest = UiTest;

TEST_F(FormTest, RealButtonsFillTheBlanksAndNextTakesTheFocus) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  FormWidget& form = Frame()->Form();
  EXPECT_EQ(Button(1)->text(), QString::fromUtf8("ペン"));
  EXPECT_EQ(form.Control(IDC_TITLE)->property("text").toString(), QString::fromUtf8("表示"));

  QTest::mouseClick(Button(2), Qt::LeftButton);  // wrong
  EXPECT_EQ(QuestionText(), QString::fromUtf8("これは  [[本]] です。\n"));
  QTest::mouseClick(Button(1), Qt::LeftButton);  // the blank is filled: nothing more
  // The view read back exactly the bytes it wrote.
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT),
            "\x82\xb1\x82\xea\x82\xcd  [[\x96\x7b]] \x82\xc5\x82\xb7\x81\x42\r\n");
  ASSERT_TRUE(form.Control(IDC_NEXT)->isVisible());
  EXPECT_TRUE(form.Control(IDC_NEXT)->hasFocus());

  QTest::mouseClick(qobject_cast<QPushButton*>(form.Control(IDC_NEXT)), Qt::LeftButton);
  EXPECT_EQ(QuestionText(), QStringLiteral("A __ B\n"));
  EXPECT_FALSE(form.Control(IDC_NEXT)->isVisible());
}

TEST_F(FormTest, ControlsFollowTheTemplate) {
  ASSERT_TRUE(Start());
  FormWidget& form = Frame()->Form();
  QWidget* previous = nullptr;
  for (const ControlTemplate& t : kFormTemplate) {
    QWidget* control = form.Control(t.id);
    EXPECT_EQ(control->isVisibleTo(&form), t.visible) << t.id;
    EXPECT_EQ(control->isEnabled(), t.enabled) << t.id;
    if (t.tabStop) {
      if (previous != nullptr) {
        EXPECT_EQ(previous->nextInFocusChain(), control) << t.id;
      }
      previous = control;
    }
  }
  // Buttons 1 and 2 stand side by side, two dialog units apart; 8 stands one unit higher.
  EXPECT_EQ(Button(1)->y(), Button(2)->y());
  EXPECT_LT(Button(1)->geometry().right(), Button(2)->x());
  EXPECT_LT(Button(8)->y(), Button(7)->y());
  auto* score = qobject_cast<QLineEdit*>(form.Control(IDC_SCORE));
  EXPECT_TRUE(score->isReadOnly());
  EXPECT_TRUE(score->alignment() & Qt::AlignRight);
  auto* text = qobject_cast<QTextEdit*>(form.Control(IDC_QUESTION_TEXT));
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(Button(1)->accessibleName(), QString::fromUtf8("選択肢１"));
}

QString Accessible(int id, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(UiTest::Frame()->Form().Control(id))->text(kind);
}

// A screen reader hears the title itself, shown as it stands even where it looks like
// markup; the edits keep their names and expose their text.
TEST_F(FormTest, ScreenReaderHearsWhatTheFormShows) {
  const std::string title = "<u>\x89\xba\x90\xfc</u>A<br>B";  // <u>下線</u>A<br>B
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\n" + title + "\nset\nq __\n#$a#b\n1\n")}));
  const QString shown = FromCp932(title);
  auto* label = qobject_cast<QLabel*>(Frame()->Form().Control(IDC_TITLE));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), shown);
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Name), shown);
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Description), QString::fromUtf8("標題"));
  for (auto [id, name, text] : {std::tuple{IDC_QUESTION_TEXT, "問題文", "q __\n"},
                                {IDC_SCORE, "得点", "0/1 正解"},
                                {IDC_NUMBER, "問題番号", "[1]"}}) {
    EXPECT_EQ(Accessible(id, QAccessible::Name), QString::fromUtf8(name)) << id;
    QAccessibleTextInterface* edit =
        QAccessible::queryAccessibleInterface(Frame()->Form().Control(id))->textInterface();
    ASSERT_NE(edit, nullptr) << id;
    EXPECT_EQ(edit->text(0, edit->characterCount()), QString::fromUtf8(text)) << id;
  }
  EXPECT_EQ(Accessible(IDC_PICTURE, QAccessible::Name), QString::fromUtf8("絵"));

  Frame()->Action(ui_words::ID_FILE_NEW)->trigger();  // ClearForm
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Name), FromCp932(words::kTitle));
  EXPECT_EQ(Accessible(IDC_QUESTION_TEXT, QAccessible::Name), QString::fromUtf8("問題文"));
}

TEST_F(FormTest, WindowShrinksSoThatTheViewIsNoLargerThanTheForm) {
  ASSERT_TRUE(Start());
  auto* area = qobject_cast<QScrollArea*>(Frame()->centralWidget());
  const QSize form = Frame()->Form().FormSize();
  EXPECT_LE(area->width(), form.width());
  EXPECT_LE(area->height(), form.height());
  Frame()->resize(Frame()->width() + 200, Frame()->height() + 100);
  Frame()->Action(ui_words::ID_FILE_NEW)->trigger();
  EXPECT_LE(area->width(), form.width());
  EXPECT_LE(area->height(), form.height());
}

// 東京《とうきょう》 in a question: drawn over its base, read aloud after it, hidden from
// the View menu and remembered.
TEST_F(FormTest, ReadingsOverTheKanjiShownHiddenAndReadAloud) {
  const std::string tokyo = "\x93\x8c\x8b\x9e",
                    reading = "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";
  const std::string text = "a\n" + tokyo + "\x81\x73" + reading + "\x81\x74 __\nb\n";
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nT\nset\n" + text + "#" + tokyo + "\x81\x73" +
                                          reading + "\x81\x74#x\n1\n")}));
  auto* edit = qobject_cast<QTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT));
  const auto lastLineTop = [edit] {
    return edit->cursorRect(QTextCursor(edit->document()->lastBlock().previous())).top();
  };
  QAction* readings = Frame()->Action(ui_words::ID_VIEW_READINGS);
  ASSERT_TRUE(readings->isChecked());
  EXPECT_EQ(Accessible(IDC_QUESTION_TEXT, QAccessible::Name), QString::fromUtf8("問題文"));
  QAccessibleTextInterface* spoken = QAccessible::queryAccessibleInterface(edit)->textInterface();
  EXPECT_EQ(spoken->text(0, spoken->characterCount()),
            QString::fromUtf8("a\n東京（とうきょう） __\nb\n"));
  const int shownTop = lastLineTop();
  // The drill works on the text as read; the button shows the base alone.
  EXPECT_EQ(Frame()->Form().GetText(IDC_QUESTION_TEXT),
            "a\r\n" + tokyo + "\x81\x73" + reading + "\x81\x74 __\r\nb\r\n");
  bool base = false;
  for (int k = 1; k <= 2; ++k) base = base || Button(k)->text() == QString::fromUtf8("東京");
  EXPECT_TRUE(base);
  // Qt's own copying gives the text as shown: the bases.
  edit->selectAll();
  edit->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\n東京 __\nb\n"));

  readings->trigger();
  EXPECT_EQ(spoken->text(0, spoken->characterCount()), QString::fromUtf8("a\n東京 __\nb\n"));
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("a\n東京 __\nb\n"));
  const int hiddenTop = lastLineTop();
  EXPECT_GT(shownTop, hiddenTop);  // the line with a reading is taller...
  EXPECT_LT(shownTop - hiddenTop, edit->fontMetrics().height());  // ...by less than a line
  Frame()->close();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Frame()->Action(ui_words::ID_VIEW_READINGS)->isChecked());
}

}  // namespace
