// Drilling with the keyboard alone.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/lock_keys.h"
#include "res/words.h"
#include "ui_test_support.h"
#include "view/qt_choice_keys.h"

namespace {

const std::string kSet =
    "<<## Top ##>>\nKeys\nset\n"
    "A __ B __\n#$x#y#z#w#v\n5,2\n"
    "C __\n#$p#q\n2\n";

// Sends a key to whatever has the focus, as a keyboard does.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : &UiTest::Frame()->Form(), key, modifiers);
}

TEST_F(UiTest, AWholeDrillWithKeysAlone) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  FormWidget& form = Frame()->Form();
  form.Control(ChoiceButtonId(1))->setFocus();
  Key(Qt::Key_Q);  // button 5, the first of the second row
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), "A v B __\r\n");
  Key(Qt::Key_2, Qt::ControlModifier);  // held with Ctrl: not a choice
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), "A v B __\r\n");
  Key(Qt::Key_2);
  ASSERT_TRUE(form.Control(IDC_NEXT)->isVisible());
  EXPECT_TRUE(form.Control(IDC_NEXT)->hasFocus());
  Key(Qt::Key_Return);  // Next
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), "C __\r\n");

  Key(Qt::Key_3);  // button 3 is hidden: nothing happens
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), "C __\r\n");
  EXPECT_FALSE(form.Control(IDC_NEXT)->isVisible());
  Key(Qt::Key_2);
  ASSERT_TRUE(form.Control(IDC_NEXT)->hasFocus());
  Key(Qt::Key_Space);
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});
}

// The text controls take the focus for a screen reader's review; the drill's keys still
// fill the blanks and go on from each of them.
TEST_F(UiTest, TheDrillKeysWorkWhereverTheFocusIs) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  FormWidget& form = Frame()->Form();
  EXPECT_TRUE(form.Control(IDC_QUESTION_TEXT)->hasFocus());  // a question shown takes it
  for (int id : {IDC_TITLE, IDC_SCORE, IDC_NUMBER, IDC_QUESTION_TEXT}) {
    form.Control(id)->setFocus();
    ASSERT_TRUE(form.Control(id)->hasFocus()) << id;
    Key(Qt::Key_1);  // wrong: the question comes back
    Key(Qt::Key_1);
    ASSERT_TRUE(form.Control(IDC_NEXT)->isVisible()) << id;
    form.Control(id)->setFocus();
    Key(id == IDC_NUMBER ? Qt::Key_Space : Qt::Key_Return);
    EXPECT_FALSE(form.Control(IDC_NEXT)->isVisible()) << id;
  }
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), "A __ B __\r\n");  // each time afresh
}

TEST_F(UiTest, EachChoiceButtonTellsItsKeyWithoutChangingItsCaption) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  auto* button = qobject_cast<QPushButton*>(Frame()->Form().Control(ChoiceButtonId(1)));
  EXPECT_EQ(button->text(), QStringLiteral("x"));  // the caption is what fills the blank
  EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral("1")));
  EXPECT_EQ(ChoiceKeyLabel(6), QStringLiteral("W"));  // offscreen: the US and JIS labels
}

}  // namespace

namespace {

// The lock keys are read again only when they may have changed.
TEST(LockKeysTest, ReadOnlyWhenALockKeyOrActivationMayHaveChangedThem) {
  const struct {
    QEvent::Type type;
    Qt::Key key;
    bool reads;
  } cases[] = {
      {QEvent::KeyPress, Qt::Key_CapsLock, true},   {QEvent::KeyRelease, Qt::Key_NumLock, true},
      {QEvent::KeyPress, Qt::Key_ScrollLock, true}, {QEvent::KeyPress, Qt::Key_A, false},
      {QEvent::KeyRelease, Qt::Key_1, false},       {QEvent::KeyPress, Qt::Key_Shift, false},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(c.type, c.key, Qt::NoModifier);
    EXPECT_EQ(MayChangeLockKeys(event), c.reads) << c.key;
  }
  EXPECT_TRUE(MayChangeLockKeys(QEvent(QEvent::ApplicationActivate)));
  EXPECT_FALSE(MayChangeLockKeys(QEvent(QEvent::MouseButtonPress)));
}

}  // namespace
