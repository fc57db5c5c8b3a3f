/*
 * Checks the zoom from three sides: the step arithmetic alone, a form wired to fakes, and the
 * whole program driven by keys and the wheel. The form tests measure the controls at 100% and hold
 * other sizes against that, then press grid cells to see that hits scale along with the drawing.
 * They share a global grid spec and a view pointer, which are set before each test and undone
 * after it. The program test closes and starts again, so the size has to survive outside the
 * window.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTextEdit>
#include <QWheelEvent>
#include <cmath>

#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view/form_template.h"
#include "view/zoom.h"
#include "view_fakes.h"

using namespace ui_words;

namespace {

std::map<int, QRect> ControlRects(const FormWidget& form) {
  std::map<int, QRect> rects;
  for (const ControlTemplate& t : kFormTemplate) rects[t.id] = form.Control(t.id)->geometry();
  return rects;
}

// Each edge and length may be off by one pixel, the room that rounding to whole pixels needs. At
// 125% a 33 becomes 41.25, so 41 and 42 pass while 40 and 43 fail.
bool ScaledWithinAPixel(const QRect& normal, const QRect& zoomed, double scale) {
  auto near = [scale](int a, int b) { return std::abs(a * scale - b) <= 1.0; };
  return near(normal.x(), zoomed.x()) && near(normal.y(), zoomed.y()) &&
         near(normal.width(), zoomed.width()) && near(normal.height(), zoomed.height());
}

TEST(ZoomStepsTest, StepsStopAtTheEndsAndStrangeSizesAreNormal) {
  EXPECT_EQ(NextZoom(100, 1), 125);
  EXPECT_EQ(NextZoom(200, 1), 250);
  EXPECT_EQ(NextZoom(300, 1), 300);
  EXPECT_EQ(NextZoom(100, -1), 100);
  EXPECT_EQ(NextZoom(250, -1), 200);
  // A size between two steps goes to the neighbouring step in the direction asked: 160 gives 175
  // upwards and 150 downwards.
  EXPECT_EQ(NextZoom(160, 1), 175);
  EXPECT_EQ(NextZoom(160, -1), 150);
  // Being in range is not enough: 130 lies between the ends but is no step, so it falls back to
  // 100 as well.
  for (int stored : {0, -5, 99, 130, 301, 100000}) EXPECT_EQ(ValidZoom(stored), 100) << stored;
  for (int step : kZoomSteps) EXPECT_EQ(ValidZoom(step), step);
}

// A form over a view of fakes, with a listening question's grid of 100 x 80 cells, three
// columns and six cells.
class ZoomedFormTest : public testing::Test {
 protected:
  void SetUp() override {
    g_strGridSpec = "0603100080";
    doc.m_strMediaPrefix = "P";
    doc.m_nCurrent = 4;
    form.SetView(&view);
  }
  void TearDown() override {
    // The view is declared last and so destroyed first; detaching it here keeps the form from
    // holding a pointer to a dead view.
    form.SetView(nullptr);
    g_strGridSpec.clear();
  }

  FakeViewWorld world;
  CRendoDoc doc{world.box};
  FormWidget form;
  CRendoView view{doc, ViewServices{form, world.box, world.media, world.random, form, world.decoder,
                                    world.sound, world.printer}};
};

TEST_F(ZoomedFormTest, EveryStepScalesThePlacesAndAGridPressHitsTheSameCell) {
  const std::map<int, QRect> normal = ControlRects(form);
  const QSize normalSize = form.FormSize();
  const double normalPoints = form.font().pointSizeF();
  for (int step : kZoomSteps) {
    form.SetZoom(step);
    const double scale = step / 100.0;
    for (const auto& [id, rect] : ControlRects(form)) {
      EXPECT_TRUE(ScaledWithinAPixel(normal.at(id), rect, scale))
          << step << "% control " << id << ": " << rect.x() << "," << rect.y() << " "
          << rect.width() << "x" << rect.height();
    }
    EXPECT_NEAR(form.FormSize().width(), normalSize.width() * scale, 1.0);
    EXPECT_DOUBLE_EQ(form.font().pointSizeF(), normalPoints * scale);
    for (int cell = 1; cell <= 6; ++cell) {
      const int column = (cell - 1) % 3, row = (cell - 1) / 3;
      // The origin is scaled together with the offset in the grid. Cell 5 is column 1, row 1, so
      // its centre lies 150 and 120 past the origin before scaling.
      const QPoint centre(static_cast<int>((kPictureOriginX + column * 100 + 50) * scale),
                          static_cast<int>((kPictureOriginY + row * 80 + 40) * scale));
      // Starting the log afresh drops the entries of earlier cells, so a press that does nothing
      // cannot pass on their "play".
      world.sound.log = {""};
      QTest::mouseClick(&form, Qt::LeftButton, {}, centre);
      EXPECT_EQ(world.sound.log.back(), "play") << step;
      EXPECT_EQ(*std::prev(world.sound.log.end(), 2), "open P_04-0" + std::to_string(cell) + ".wav")
          << step;
    }
  }
}

TEST_F(ZoomedFormTest, BackAtTheNormalSizeTheFormIsPixelForPixelWhatItWas) {
  // The widget takes the form's size before each grab, since images of different sizes never
  // compare equal.
  form.resize(form.FormSize());
  const QImage before = form.grab().toImage();
  form.SetZoom(300);
  form.resize(form.FormSize());
  form.SetZoom(100);
  form.resize(form.FormSize());
  EXPECT_EQ(form.grab().toImage(), before);
}

using ZoomTest = UiTest;

// The rectangle is in screen coordinates, so callers compare sizes, which stay the same wherever
// the window stands.
QRect AccessibleRect(int id) {
  return QAccessible::queryAccessibleInterface(UiTest::Frame()->Form().Control(id))->rect();
}

TEST_F(ZoomTest, KeysAndTheWheelZoomTheFormAndTheSizeOutlivesTheProgram) {
  ASSERT_TRUE(Start());
  const QRect text = AccessibleRect(IDC_QUESTION_TEXT);
  const QRect button = AccessibleRect(ChoiceButtonId(1));
  const QSize window = Frame()->size();
  QTest::keyClick(Frame(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(Frame(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(Frame()->Form().Zoom(), 150);
  for (const auto& [normal, id] : {std::pair<QRect, int>{text, IDC_QUESTION_TEXT},
                                   std::pair<QRect, int>{button, ChoiceButtonId(1)}}) {
    const QRect zoomed = AccessibleRect(id);
    EXPECT_NEAR(zoomed.width(), normal.width() * 1.5, 2) << id;
    EXPECT_NEAR(zoomed.height(), normal.height() * 1.5, 2) << id;
  }
  EXPECT_GT(Frame()->size().width(), window.width());  // where the screen has room

  // Ctrl + wheel over the question text zooms the form, not the text alone.
  QWidget* viewport =
      qobject_cast<QTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT))->viewport();
  const QPointF at(10, 10);
  // A vertical delta of -120 is one wheel notch towards the user, which takes 150 down one step to
  // 125.
  QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_EQ(Frame()->Form().Zoom(), 125);
  // The choice keys are the choice keys at every size.
  EXPECT_FALSE(Frame()->Action(ID_VIEW_ZOOM_NORMAL)->shortcuts().contains(QKeySequence(Qt::Key_1)));

  Frame()->close();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->Form().Zoom(), 125);
  QTest::keyClick(Frame(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(Frame()->Form().Zoom(), 100);
  EXPECT_EQ(AccessibleRect(IDC_QUESTION_TEXT).size(), text.size());
  QTest::keyClick(Frame(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(Frame()->Form().Zoom(), 100);
}

}  // namespace
