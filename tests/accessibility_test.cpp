// The form with a screen reader's bridge listening: every event of the right class.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>
#include <ostream>
#include <tuple>

#include "app/results_window.h"
#include "bmp_builder.h"
#include "res/words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view/form_template.h"
#include "view/qt_ruby_text_edit.h"

// Failures show texts as they read.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// What one event carried, and whether its class is the one its type stands for.
struct Heard {
  QAccessible::Event type;
  QObject* object;
  bool rightClass;
  int position = -1;
  QString removed = {}, inserted = {};
  bool bridgeReadsText = false;  // its object has a text interface, as the bridge asks
  QAccessible::Role role = QAccessible::NoRole;
  QString name = {};
};

std::vector<Heard>* g_heard = nullptr;

// Each type that the bridge reads as a class of its own, checked as the bridge casts it.
bool RightClass(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextInserted:
      return dynamic_cast<QAccessibleTextInsertEvent*>(event) != nullptr;
    case QAccessible::TextRemoved:
      return dynamic_cast<QAccessibleTextRemoveEvent*>(event) != nullptr;
    case QAccessible::TextUpdated:
      return dynamic_cast<QAccessibleTextUpdateEvent*>(event) != nullptr;
    case QAccessible::TextCaretMoved:
      return dynamic_cast<QAccessibleTextCursorEvent*>(event) != nullptr;
    case QAccessible::TextSelectionChanged:
      return dynamic_cast<QAccessibleTextSelectionEvent*>(event) != nullptr;
    case QAccessible::StateChanged:
      return dynamic_cast<QAccessibleStateChangeEvent*>(event) != nullptr;
    case QAccessible::ValueChanged:
      return dynamic_cast<QAccessibleValueChangeEvent*>(event) != nullptr;
    case QAccessible::TableModelChanged:
      return dynamic_cast<QAccessibleTableModelChangeEvent*>(event) != nullptr;
    default:
      return true;
  }
}

void Record(QAccessibleEvent* event) {
  Heard heard{event->type(), event->object(), RightClass(event)};
  if (QAccessibleInterface* object = event->accessibleInterface()) {
    heard.bridgeReadsText = object->textInterface() != nullptr;
    heard.role = object->role();
    heard.name = object->text(QAccessible::Name);
  }
  if (heard.rightClass) {
    if (auto* insert = dynamic_cast<QAccessibleTextInsertEvent*>(event)) {
      heard.position = insert->changePosition();
      heard.inserted = insert->textInserted();
    } else if (auto* remove = dynamic_cast<QAccessibleTextRemoveEvent*>(event)) {
      heard.position = remove->changePosition();
      heard.removed = remove->textRemoved();
    } else if (auto* update = dynamic_cast<QAccessibleTextUpdateEvent*>(event)) {
      heard.position = update->changePosition();
      heard.removed = update->textRemoved();
      heard.inserted = update->textInserted();
    }
  }
  g_heard->push_back(heard);
}

class AccessibilityTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    g_heard = &heard;
    previous = QAccessible::installUpdateHandler(Record);
    // The platform's bridge switches on once it has read the desktop's accessibility state.
    QAccessible::setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
  }
  void TearDown() override {
    UiTest::TearDown();
    QAccessible::installUpdateHandler(previous);
    g_heard = nullptr;
  }
  std::vector<Heard> heard;
  QAccessible::UpdateHandler previous = nullptr;
};

// Sends a key to whatever has the focus, as a keyboard does, and lets the form speak.
void Key(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : &UiTest::Frame()->Form(), key);
  QCoreApplication::processEvents();
}

// これは __ です。 / ペン 本 in file order, then 東京《とうきょう》 __ / x y.
const std::string kSet =
    "<<## Top ##>>\nT\nset\n"
    "\x82\xb1\x82\xea\x82\xcd __ \x82\xc5\x82\xb7\x81\x42\n#$\x83\x79\x83\x93#\x96\x7b\n1\n"
    "\x93\x8c\x8b\x9e\x81\x73\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4\x81\x74 __\n#$x#y\n2\n";

QString U(const char* text) { return QString::fromUtf8(text); }

// Both questions wrong, both right when they come back: every event of its type's class,
// the question text's changes as its spoken text changed, and each step said.
TEST_F(AccessibilityTest, AWholeDrillSendsEveryEventAsTheClassOfItsType) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  QCoreApplication::processEvents();
  QWidget* question = Frame()->Form().Control(IDC_QUESTION_TEXT);
  EXPECT_EQ(QApplication::focusWidget(), question);
  for (Qt::Key key : {Qt::Key_2, Qt::Key_Return, Qt::Key_1, Qt::Key_Return, Qt::Key_1,
                      Qt::Key_Return, Qt::Key_2, Qt::Key_Return}) {
    Key(key);
    if (key == Qt::Key_Return && box.shown.empty()) {
      EXPECT_EQ(QApplication::focusWidget(), question);
    }
  }
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});

  std::vector<std::tuple<int, QString, QString>> changes;
  QStringList said;
  for (const Heard& h : heard) {
    EXPECT_TRUE(h.rightClass) << h.type;
    if (h.object == question && h.bridgeReadsText && h.position >= 0) {
      changes.emplace_back(h.position, h.removed, h.inserted);
    }
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) said << h.name;
  }
  const QString first = U("これは 空欄 です。"), second = U("東京（とうきょう） 空欄");
  const std::vector<std::tuple<int, QString, QString>> expected = {
      {0, U(""), U("問題文")},  // the empty form, before the set is opened
      {0, U("問題文"), first + U("\n")},
      {4, U("空欄"), U("本（不正解）")},
      {0, U("これは 本（不正解） です。"), second},
      {10, U("空欄"), U("x（不正解）")},
      {0, U("東京（とうきょう） x（不正解）"), first},
      {4, U("空欄"), U("ペン")},
      {0, U("これは ペン です。"), second},
      {10, U("空欄"), U("y")},
      {0, U("東京（とうきょう） y\n"), U("問題文")},
  };
  EXPECT_EQ(changes, expected);
  // The question text, taking the focus, reads its line: the announcement says the rest.
  const QString firstSaid = U("[1] 選択肢 1 ペン、2 本");
  const QString secondSaid = U("[2] 選択肢 1 x、2 y");
  EXPECT_EQ(said, (QStringList{firstSaid, U("本 不正解"), secondSaid, U("x 不正解"), firstSaid,
                               U("ペン 正解"), U("1/2 正解。") + secondSaid, U("y 正解"),
                               U("2/2 正解")}));
}

// 一行目 __ / 二行目。 with two choices, then a second question.
const std::string kTwoLines =
    "<<## Top ##>>\nT\nset\n"
    "\x88\xea\x8d\x73\x96\xda __\n\x93\xf1\x8d\x73\x96\xda\x81\x42\n#$x#y\n1\n"
    "Q __\n#$x#y\n1\n";

// What the last announcement of a question said, once the loop has turned.
QString LastQuestionSaid(const std::vector<Heard>& heard) {
  QCoreApplication::processEvents();
  QString said;
  for (const Heard& h : heard) {
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification &&
        h.name.contains(U("選択肢"))) {
      said = h.name;
    }
  }
  return said;
}

// A question is heard once: its first line where the focus reads it, as it moves there, or
// as a closing menu gives it back in the same turn; the whole text where the focus has been
// read already and stays.
TEST_F(AccessibilityTest, AQuestionIsSaidOnceBetweenTheFocusAndTheAnnouncement) {
  ASSERT_TRUE(Start({Write("set.txt", kTwoLines)}));
  QWidget* question = Frame()->Form().Control(IDC_QUESTION_TEXT);
  auto* next = qobject_cast<QPushButton*>(Frame()->Form().Control(IDC_NEXT));
  EXPECT_EQ(LastQuestionSaid(heard), U("[1] 二行目。選択肢 1 x、2 y"));

  Key(Qt::Key_2);  // wrong, and so on each question until the last
  ASSERT_EQ(QApplication::focusWidget(), next);
  Key(Qt::Key_Return);  // the focus moves from Next to question 2
  EXPECT_EQ(QApplication::focusWidget(), question);
  EXPECT_EQ(LastQuestionSaid(heard), U("[2] 選択肢 1 x、2 y"));

  Key(Qt::Key_2);
  question->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();  // the reader has read it
  next->click();
  EXPECT_EQ(LastQuestionSaid(heard), U("[1] 一行目 空欄 二行目。選択肢 1 x、2 y"));

  Key(Qt::Key_1);
  question->setFocus(Qt::PopupFocusReason);  // given back, unread, as the question is shown
  next->click();
  EXPECT_TRUE(LastQuestionSaid(heard).endsWith(U("[2] 選択肢 1 x、2 y")))
      << LastQuestionSaid(heard).toStdString();
}

// 間違えた問題をもう一度 opens the set afresh and shows the missed question again, its
// choices shuffled anew, in one turn: the learner hears it once, with the keys it has now.
TEST_F(AccessibilityTest, TheMissedQuestionAgainIsSaidOnceWithItsKeysAsShown) {
  ASSERT_TRUE(
      Start({Write("set.txt", "<<## Top ##>>\nT\nset\nA __\n#w#x#y#z\n1\nB __\n#$p#q\n1\n")}));
  auto press = [](QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  };
  auto control = [](int id) { return Frame()->Form().Control(id); };
  press(control(ChoiceButtonId(g_nKeyButton[1] == 1 ? 2 : 1)));  // A wrong
  press(control(IDC_NEXT));
  for (int i = 0; i < 2; ++i) {  // B, then A, right
    press(control(ChoiceButtonId(g_nKeyButton[1])));
    press(control(IDC_NEXT));
  }
  QCoreApplication::processEvents();  // the results window comes after the message
  ASSERT_NE(Frame()->History().Results(), nullptr);
  const std::size_t before = heard.size();
  press(Frame()->History().Results()->DrillMissedButton());
  QCoreApplication::processEvents();

  QStringList shown;
  for (int k = 1; k <= 4; ++k) {
    shown << QStringLiteral("%1 %2").arg(k).arg(
        qobject_cast<QPushButton*>(control(ChoiceButtonId(k)))->text());
  }
  const QString expected = U("[1] 選択肢 ") + shown.join(U("、"));
  QStringList said;
  for (std::size_t i = before; i < heard.size(); ++i) {
    const Heard& h = heard[i];
    if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) said << h.name;
  }
  EXPECT_EQ(said, QStringList{expected});
}

// A picture with its description, then a grid walked and answered by keys: every event of
// its type's class, the focus on each cell the learner reaches, named as it is heard.
TEST_F(AccessibilityTest, APictureAndItsGridSendEveryEventAsTheClassOfItsType) {
  const std::string picture = BuildBmp({120, 60, 24, 0, 40, {}, std::string(360 * 60, '\x7f')});
  WriteFile(folder.path() / "set_01.bmp", picture);
  WriteFile(folder.path() / "set_01.txt", "\x8e\x52\n");  // 山
  WriteFile(folder.path() / "set_02.bmp", picture);
  ASSERT_TRUE(Start({Write("set.txt",
                           "<<## Top ##>>\nT\nset\na __\n#$x#y\n1\n"
                           "b __\n##p#q#0202060060\n1\n")}));
  QCoreApplication::processEvents();
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_1, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right,
                      Qt::Key_Down, Qt::Key_Home, Qt::Key_Return}) {
    Key(key);
  }
  EXPECT_EQ(Frame()->Form().GetText(IDC_QUESTION_TEXT).substr(0, 3),
            g_nKeyButton[1] == 1 ? "b p" : "b  ");

  QStringList focused;
  for (const Heard& h : heard) {
    EXPECT_TRUE(h.rightClass) << h.type;
    if (h.type == QAccessible::Focus && h.role == QAccessible::Graphic) focused << h.name;
  }
  // Down from 2 / 2 stays there: the cell plays again, and the focus does not move.
  EXPECT_EQ(focused, (QStringList{U("絵"), U("1 / 2"), U("2 / 2"), U("1 / 2")}));
}

}  // namespace
