// A question's picture and sound for a learner who cannot see them: the picture as an
// image with its description, the sound played by a key, the grid's cells by keys alone.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include "bmp_builder.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view/qt_announcer.h"
#include "view/qt_picture_element.h"
#include "watched_fifo.h"

namespace {

const std::string kSet =
    "<<## Top ##>>\nT\nset\n"
    "a __\n#$x#y\n1\n"
    "b __\n##p#q#r#s#0402060060\n1\n";
const std::string kDescription = "\x8e\x52\x82\xaa\x93\xf1\x82\xc2";  // 山が二つ

QString U(const char* text) { return QString::fromUtf8(text); }

void Key(Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : &UiTest::Frame()->Form(), key);
  QCoreApplication::processEvents();
}

// Everything said so far, one announcement a line.
QString Said() {
  QStringList said;
  for (const Announcement* announcement : UiTest::Frame()->Form().findChildren<Announcement*>()) {
    said << announcement->accessibleName();
  }
  return said.join(QLatin1Char('\n'));
}

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? Accessible(focus)->text(QAccessible::Name) : QString();
}

class PictureKeysTest : public UiTest {
 protected:
  bool StartSet() {
    WriteFile(folder.path() / "set_01.bmp", BuildPicture(20, 10));
    WriteFile(folder.path() / "set_01.txt", kDescription + "\r\n");
    WriteFile(folder.path() / "set_01.wav", Tone());
    WriteFile(folder.path() / "set_02.bmp", BuildPicture(120, 120));
    WriteFile(folder.path() / "set_02-03.wav", Tone());  // the only cell that sounds
    return Start({Write("set.txt", kSet)});
  }
  static std::string Tone() {
    return ReadFile(std::filesystem::path(RENDO_FIXTURES) / "sound" / "tone.wav");
  }
  static std::string BuildPicture(int width, int height) {
    const int row = (width * 3 + 3) / 4 * 4;
    return BuildBmp({width, height, 24, 0, 40, {}, std::string(row * height, '\x7f')});
  }
  bool Sounding() const { return Frame()->View().m_bSoundOpen; }
  PictureElement* Picture() const { return Frame()->Form().findChild<PictureElement*>(); }
};

// The picture is an image named 絵 with the set's description, between the question text and
// the choices in the Tab order, and the question's announcement says it and the sound.
TEST_F(PictureKeysTest, APictureIsAnImageWithItsDescription) {
  ASSERT_TRUE(StartSet());
  QCoreApplication::processEvents();
  EXPECT_TRUE(Said().contains(U("絵があります。山が二つ。音声があります、F7 キーで再生")))
      << Said().toStdString();
  QAccessibleInterface* picture = Accessible(Picture());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  EXPECT_EQ(picture->text(QAccessible::Name), U("絵"));
  EXPECT_EQ(picture->text(QAccessible::Description), U("山が二つ"));
  EXPECT_EQ(picture->childCount(), 0);
  FormWidget& form = Frame()->Form();
  EXPECT_EQ(Picture()->geometry(),
            form.Units().PictureRect(QSize(20, 10)).toAlignedRect());  // over what is drawn

  ASSERT_TRUE(form.Control(IDC_QUESTION_TEXT)->hasFocus());
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Picture()->hasFocus());
  Key(Qt::Key_Tab);
  EXPECT_TRUE(form.Control(ChoiceButtonId(1))->hasFocus());
  Key(Qt::Key_Backtab);
  EXPECT_TRUE(Picture()->hasFocus());
}

// F7 plays the sound wherever the focus is, and says so; the button tells its key.
TEST_F(PictureKeysTest, ThePlayKeyPlaysTheSoundFromAnywhere) {
  ASSERT_TRUE(StartSet());
  FormWidget& form = Frame()->Form();
  EXPECT_EQ(Accessible(form.Control(IDC_PLAY))->text(QAccessible::Description), U("F7 キーで再生"));
  form.Control(IDC_TITLE)->setFocus();
  ASSERT_FALSE(Sounding());
  Key(Qt::Key_F7);
  EXPECT_TRUE(Sounding());
  EXPECT_TRUE(Said().endsWith(U("再生中"))) << Said().toStdString();
  EXPECT_TRUE(form.Control(IDC_TITLE)->hasFocus());  // the learner stays where they were

  // Space on the button itself is heard the same way.
  const QString before = Said();
  form.Control(IDC_PLAY)->setFocus();
  Key(Qt::Key_Space);
  EXPECT_EQ(Said().count(U("再生中")), before.count(U("再生中")) + 1) << Said().toStdString();
}

// A question without a sound says nothing of one, and F7 plays nothing there.
TEST_F(PictureKeysTest, WithoutASoundThePlayKeyPlaysNothing) {
  WriteFile(folder.path() / "set_01.bmp", BuildPicture(20, 10));
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(Said().contains(U("絵があります"))) << Said().toStdString();
  EXPECT_FALSE(Said().contains(U("音声があります"))) << Said().toStdString();
  Key(Qt::Key_F7);
  EXPECT_FALSE(Sounding());
  EXPECT_FALSE(Said().contains(U("再生中")));
  EXPECT_TRUE(Accessible(Picture())->text(QAccessible::Description).isEmpty());
}

// A description that is a FIFO is never opened: no description, and no wait.
TEST_F(PictureKeysTest, ADescriptionThatIsNoRegularFileIsNone) {
  WriteFile(folder.path() / "set_01.bmp", BuildPicture(20, 10));
  WatchedFifo fifo(folder.path() / "set_01.txt");
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  EXPECT_FALSE(fifo.Blocked());
  EXPECT_TRUE(Picture()->isVisible());
  EXPECT_TRUE(Accessible(Picture())->text(QAccessible::Description).isEmpty());
}

// The picture and its cells stand over what is drawn at every zoom.
TEST_F(PictureKeysTest, TheImageAndItsCellsFollowTheZoom) {
  ASSERT_TRUE(StartSet());
  Key(Qt::Key_1);
  Key(Qt::Key_Return);
  FormWidget& form = Frame()->Form();
  form.SetZoom(200);
  EXPECT_EQ(Picture()->geometry(), form.Units().PictureRect(QSize(120, 120)).toAlignedRect());
  QWidget* third = Frame()->Form().findChildren<PictureCell*>().at(2);
  const QRect cell(third->mapTo(&form, QPoint(0, 0)), third->size());
  EXPECT_EQ(cell, QRectF(form.Units().FormPoint(QPoint(465, 175 + 60)),
                         form.Units().FormPoint(QPoint(465 + 60, 175 + 120)))
                      .toAlignedRect());
}

// The grid's cells are the picture's children, "n / 4"; the arrow keys, Home and End step
// over them, each playing as a click on it plays, and Enter chooses the cell's button.
TEST_F(PictureKeysTest, TheGridIsDrilledByKeysAlone) {
  ASSERT_TRUE(StartSet());
  Key(Qt::Key_1);
  Key(Qt::Key_Return);  // question 2, the grid of 2 x 2 cells of 60 pixels
  ASSERT_EQ(g_strGridSpec, "0402060060");
  EXPECT_TRUE(Said().contains(
      U("絵があります。ます目が 4 つあります、矢印キーで移動、スペースで再生、Enter で選択")))
      << Said().toStdString();
  QAccessibleInterface* picture = Accessible(Picture());
  ASSERT_EQ(picture->childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(picture->child(i)->text(QAccessible::Name), QStringLiteral("%1 / 4").arg(i + 1));
    EXPECT_EQ(picture->child(i)->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->child(i)->parent()->object(), Picture());
  }

  Key(Qt::Key_Tab);  // from the question text
  EXPECT_EQ(FocusName(), U("1 / 4"));
  EXPECT_FALSE(Sounding());
  const struct {
    Qt::Key key;
    const char* focus;
    bool sounding;  // only cell 3 has a sound
  } steps[] = {
      {Qt::Key_Right, "2 / 4", false}, {Qt::Key_Right, "2 / 4", false},
      {Qt::Key_Down, "4 / 4", false},  {Qt::Key_Left, "3 / 4", true},
      {Qt::Key_Up, "1 / 4", false},    {Qt::Key_End, "4 / 4", false},
      {Qt::Key_Home, "1 / 4", false},  {Qt::Key_Down, "3 / 4", true},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(FocusName(), U(step.focus)) << step.key;
    EXPECT_EQ(Sounding(), step.sounding) << step.key;
  }

  // Tab leaves the grid for the choices, and comes back to the cell last heard.
  Key(Qt::Key_Tab);
  EXPECT_TRUE(Frame()->Form().Control(ChoiceButtonId(1))->hasFocus());
  Key(Qt::Key_Backtab);
  EXPECT_EQ(FocusName(), U("3 / 4"));
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  EXPECT_FALSE(Sounding());

  // A click on cell 3 plays what its key played.
  FormWidget& form = Frame()->Form();
  QTest::mouseClick(&form, Qt::LeftButton, {},
                    form.Units().FormPoint(QPoint(465 + 30, 175 + 90)).toPoint());
  EXPECT_TRUE(Sounding());

  // Enter on cell 3 fills the blank as button 3 does: r, right where r's sound is the
  // question's.
  Key(Qt::Key_Down);
  const std::string expected = g_nKeyButton[1] == 3 ? "b r\r\n" : "b  [[r]]\r\n";
  Key(Qt::Key_Return);
  EXPECT_EQ(form.GetText(IDC_QUESTION_TEXT), expected);
}

}  // namespace
