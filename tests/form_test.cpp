#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <tuple>

#include "res/ui_words.h"
#include "res/words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"
#include "view/form_template.h"
#include "view/qt_announcer.h"
#include "view/qt_ruby_text_edit.h"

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
  // The title's first character has 0x5C, the code of a backslash, as its second byte, and must
  // still arrive whole.
  EXPECT_EQ(form.Control(IDC_TITLE)->property("text").toString(), QString::fromUtf8("表示"));

  // Choices follow the file's order, so button 2 holds 本 while the answer is 1. The wrong choice
  // fills the only blank, in double square brackets.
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
      // Tab order must follow the template: each tab stop has to come directly after the one
      // before it in Qt's focus chain, with no other widget between. The first has none to compare
      // with.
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
  const QString shown = FromCp932(Cp932(title));
  auto* label = qobject_cast<QLabel*>(Frame()->Form().Control(IDC_TITLE));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), shown);
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Name), shown);
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Description), QString::fromUtf8("標題"));
  for (auto [id, name, text] : {std::tuple{IDC_QUESTION_TEXT, "問題文", "q 空欄\n"},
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
  EXPECT_EQ(Accessible(IDC_TITLE, QAccessible::Name), FromCp932(Cp932(words::kTitle)));
  EXPECT_EQ(Accessible(IDC_QUESTION_TEXT, QAccessible::Name), QString::fromUtf8("問題文"));
}

TEST_F(FormTest, WindowShrinksSoThatTheViewIsNoLargerThanTheForm) {
  ASSERT_TRUE(Start());
  auto* area = qobject_cast<QScrollArea*>(Frame()->centralWidget());
  const QSize form = Frame()->Form().FormSize();
  EXPECT_LE(area->width(), form.width());
  EXPECT_LE(area->height(), form.height());
  // Made larger first, so that the same limits hold afterwards only if the new document shrinks
  // the window again.
  Frame()->resize(Frame()->width() + 200, Frame()->height() + 100);
  Frame()->Action(ui_words::ID_FILE_NEW)->trigger();
  EXPECT_LE(area->width(), form.width());
  EXPECT_LE(area->height(), form.height());
}

// Where the screen has room, the window opens on the whole form: no scroll bars.
TEST_F(FormTest, WindowOpensOnTheWholeForm) {
  ASSERT_TRUE(Start());
  auto* area = qobject_cast<QScrollArea*>(Frame()->centralWidget());
  ASSERT_TRUE(Frame()->isVisible());
  EXPECT_EQ(area->size(), Frame()->Form().FormSize());
  QApplication::processEvents();  // the scroll bars follow the resize events
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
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
            QString::fromUtf8("a\n東京（とうきょう） 空欄\nb\n"));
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
  EXPECT_EQ(spoken->text(0, spoken->characterCount()), QString::fromUtf8("a\n東京 空欄\nb\n"));
  EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("a\n東京 __\nb\n"));
  const int hiddenTop = lastLineTop();
  EXPECT_GT(shownTop, hiddenTop);  // the line with a reading is taller...
  EXPECT_LT(shownTop - hiddenTop, edit->fontMetrics().height());  // ...by less than a line
  Frame()->close();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Frame()->Action(ui_words::ID_VIEW_READINGS)->isChecked());
}

// ｜ __《とうきょう》: the learner reads the reading over the blank and picks its kanji;
// the reading then stands over the choice, and the screen reader says 空欄 with it where
// the focus reads the text, so that the announcement need not.
TEST_F(FormTest, ABlankCarriesItsReadingBeforeAndAfterItIsFilled) {
  const std::string reading = "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";  // とうきょう
  const std::string tokyo = "\x93\x8c\x8b\x9e";                            // 東京
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nT\nset\n\x81\x62 __\x81\x73" + reading +
                                          "\x81\x74\n#$" + tokyo + "#x\n1\n")}));
  QCoreApplication::processEvents();  // what is said is said at the loop's next turn
  auto* edit = qobject_cast<RubyTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT));
  QAccessibleTextInterface* spoken = QAccessible::queryAccessibleInterface(edit)->textInterface();
  const auto expectReadingOver = [&](const char* base, const char* said) {
    QString over;  // a reading narrower than its base is drawn spread, in pieces
    for (const RubyTextEdit::ShownReading& piece : edit->ShownReadings()) {
      over += piece.text;
      EXPECT_LE(piece.reading.bottom(), piece.base.top()) << base;
    }
    EXPECT_EQ(over, QString::fromUtf8("とうきょう")) << base;
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8(base) + QLatin1Char('\n'));
    EXPECT_EQ(spoken->text(0, spoken->characterCount()),
              QString::fromUtf8(said) + QString::fromUtf8("（とうきょう）\n"));
  };
  expectReadingOver(" __", " 空欄");
  QStringList said;
  for (const Announcement* announcement : Frame()->Form().findChildren<Announcement*>()) {
    said << announcement->accessibleName();
  }
  EXPECT_EQ(said, QStringList{QString::fromUtf8("[1] 選択肢 1 東京、2 x")});

  QTest::mouseClick(Button(1), Qt::LeftButton);  // 東京, in file order
  expectReadingOver(" 東京", " 東京");
}

// The question text read as a screen reader reviews it: every character where it is drawn,
// a reading's over its base; words, sentences and lines; the caret and the selection.
TEST_F(FormTest, QuestionTextIsReviewedWhereItIsDrawn) {
  const std::string text =  // 東京《とうきょう》の __ です。\nまた。
      "\x93\x8c\x8b\x9e\x81\x73\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4\x81\x74\x82\xcc __ "
      "\x82\xc5\x82\xb7\x81\x42\n\x82\xdc\x82\xbd\x81\x42\n";
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nT\nset\n" + text + "#$a#b\n1\n")}));
  auto* edit = qobject_cast<RubyTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT));
  QAccessibleTextInterface* spoken = QAccessible::queryAccessibleInterface(edit)->textInterface();
  const QString all = spoken->text(0, spoken->characterCount());
  ASSERT_EQ(all, QString::fromUtf8("東京（とうきょう）の 空欄 です。\nまた。\n"));
  const QRect base = spoken->characterRect(0).united(spoken->characterRect(1));  // 東京
  for (int offset = 0; offset < all.size(); ++offset) {
    const QRect box = spoken->characterRect(offset);
    const bool drawn = all[offset] != QChar(0xFF08) && all[offset] != QChar(0xFF09) &&
                       all[offset] != QLatin1Char('\n');
    EXPECT_EQ(box.width() > 0, drawn) << offset;
    EXPECT_TRUE(edit->rect().translated(edit->mapToGlobal(QPoint(0, 0))).contains(box.topLeft()))
        << offset;
    if (drawn) {
      EXPECT_EQ(spoken->offsetAtPoint(box.center()), offset) << offset;
    }
    if (offset >= 3 && offset <= 7) {  // the reading stands over its base, within its span
      EXPECT_LE(box.bottom(), base.top()) << offset;
      EXPECT_GE(box.left(), base.left() - box.width()) << offset;
      EXPECT_LE(box.right(), base.right() + box.width()) << offset;
    }
  }
  EXPECT_LT(spoken->characterRect(0).right(), spoken->characterRect(1).left() + 1);
  EXPECT_LT(spoken->characterRect(3).right(), spoken->characterRect(4).left() + 1);
  int start = 0, end = 0;
  const auto at = [&](int offset, QAccessible::TextBoundaryType type, int step = 0) {
    return step == 0  ? spoken->textAtOffset(offset, type, &start, &end)
           : step < 0 ? spoken->textBeforeOffset(offset, type, &start, &end)
                      : spoken->textAfterOffset(offset, type, &start, &end);
  };
  EXPECT_EQ(at(4, QAccessible::WordBoundary), QString::fromUtf8("東京（とうきょう）"));
  EXPECT_EQ(at(4, QAccessible::WordBoundary, 1), QString::fromUtf8("の "));
  EXPECT_EQ(at(10, QAccessible::WordBoundary, -1), QString::fromUtf8("東京（とうきょう）"));
  EXPECT_EQ(at(2, QAccessible::CharBoundary), QString(QChar(0xFF08)));
  EXPECT_EQ(at(0, QAccessible::SentenceBoundary),
            QString::fromUtf8("東京（とうきょう）の 空欄 です。\n"));
  EXPECT_EQ(at(20, QAccessible::LineBoundary), QString::fromUtf8("また。\n"));
  // Every piece answers at every offset, the end included.
  for (auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                    QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
    for (int offset = 0; offset <= all.size(); ++offset) {
      EXPECT_FALSE(at(offset, type).isEmpty()) << type << " " << offset;
      EXPECT_TRUE(start <= offset && (offset < end || offset == all.size())) << offset;
    }
  }
  spoken->setSelection(0, 11, 13);  // 空欄, drawn as "__"
  int from = 0, to = 0;
  spoken->selection(0, &from, &to);
  EXPECT_EQ(std::pair(from, to), std::pair(11, 13));
  EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("__"));
  spoken->setCursorPosition(14);
  EXPECT_EQ(spoken->cursorPosition(), 14);
  EXPECT_EQ(spoken->selectionCount(), 0);
}

// The title, score and number read their whole text with each character where it is
// drawn, and answer a review at every offset.
TEST_F(FormTest, OneLineTextsAreReviewedWhereTheyAreDrawn) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  for (int id : {IDC_TITLE, IDC_SCORE, IDC_NUMBER}) {
    QWidget* control = Frame()->Form().Control(id);
    // StrongFocus lets the user reach the text by Tab as well as by a click; a QLabel takes no
    // focus by default.
    EXPECT_EQ(control->focusPolicy(), Qt::StrongFocus) << id;
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(control)->textInterface();
    ASSERT_NE(text, nullptr) << id;
    const QString all = text->text(0, text->characterCount());
    EXPECT_EQ(all, control->property("text").toString()) << id;
    const QRect inside = control->rect().translated(control->mapToGlobal(QPoint(0, 0)));
    for (int offset = 0; offset < all.size(); ++offset) {
      const QRect box = text->characterRect(offset);
      EXPECT_GT(box.width(), 0) << id << " " << offset;
      EXPECT_TRUE(inside.contains(box)) << id << " " << offset;
      EXPECT_EQ(text->offsetAtPoint(box.center()), offset) << id << " " << offset;
      if (offset > 0) {
        // QRect::right() is the last column inside the rectangle, so this demands neighbours
        // without gap or overlap.
        EXPECT_EQ(box.left(), text->characterRect(offset - 1).right() + 1);
      }
    }
    int start = 0, end = 0;
    // The loop includes the offset after the last character, where a word must still be given.
    for (int offset = 0; offset <= all.size(); ++offset) {
      EXPECT_FALSE(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end).isEmpty());
    }
  }
  EXPECT_EQ(Frame()->Form().locale().language(), QLocale::Japanese);
}

}  // namespace
