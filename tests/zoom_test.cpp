/*
 * Checks that the form, its font, its picture and the places that react to a press all scale
 * together at each zoom step. The first fixture drives a form over fakes: presses are real mouse
 * events, and the fake sound log tells which cell they reached. Sizes measured at 100 percent
 * serve as the baseline for the other steps. The last test runs the whole program instead, zooming
 * by keys and wheel and starting it twice to see that the size is kept.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTextEdit>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "bmp_builder.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view/form_template.h"
#include "view/zoom.h"
#include "view_fakes.h"

using namespace ui_words;

namespace {

// Keyed by control id so that rectangles taken at different zooms can be paired. The geometry is
// relative to the parent widget, so the window's place on the screen does not matter.
std::map<int, QRect> ControlRects(const FormWidget& form) {
  std::map<int, QRect> rects;
  for (const ControlTemplate& t : kFormTemplate) rects[t.id] = form.Control(t.id)->geometry();
  return rects;
}

// Each value is scaled and compared by itself, with a pixel allowed for rounding: 33 at 125
// percent is 41.25, so 41 and 42 pass and 43 does not.
bool ScaledWithinAPixel(const QRect& normal, const QRect& zoomed, double scale) {
  auto near = [scale](int a, int b) { return std::abs(a * scale - b) <= 1.0; };
  return near(normal.x(), zoomed.x()) && near(normal.y(), zoomed.y()) &&
         near(normal.width(), zoomed.width()) && near(normal.height(), zoomed.height());
}

// A size between two steps moves to its neighbour on the side asked for: 160 goes to 175 or 150. A
// stored size that is no step is not rounded to the nearest one; 130 gives 100, not 125.
TEST(ZoomStepsTest, StepsStopAtTheEndsAndStrangeSizesAreNormal) {
  EXPECT_EQ(NextZoom(100, 1), 125);
  EXPECT_EQ(NextZoom(200, 1), 250);
  EXPECT_EQ(NextZoom(300, 1), 300);
  EXPECT_EQ(NextZoom(100, -1), 100);
  EXPECT_EQ(NextZoom(250, -1), 200);
  EXPECT_EQ(NextZoom(160, 1), 175);
  EXPECT_EQ(NextZoom(160, -1), 150);
  for (int stored : {0, -5, 99, 130, 301, 100000}) EXPECT_EQ(ValidZoom(stored), 100) << stored;
  for (int step : kZoomSteps) EXPECT_EQ(ValidZoom(step), step);
}

// A form over a view of fakes, with a listening question's grid of 100 x 80 cells, three
// columns and six cells.
class ZoomedFormTest : public testing::Test {
 protected:
  // The document's prefix and current number give the file names expected below, such as
  // P_04-01.wav.
  void SetUp() override {
    g_strGridSpec = "0603100080";
    doc.m_strMediaPrefix = "P";
    doc.m_nCurrent = 4;
    form.SetView(&view);
  }
  // The view is declared after the form and so is destroyed first; the form must let go of it
  // before that. The grid spec is a global and would otherwise carry over into the next test.
  void TearDown() override {
    form.SetView(nullptr);
    g_strGridSpec.clear();
  }

  // The order of these members matters: the view is built last, from references to the ones above
  // it.
  FakeViewWorld world;
  CRendoDoc doc{world.box};
  FormWidget form;
  CRendoView view{doc, ViewServices{form, world.box, world.media, world.random, form, world.decoder,
                                    world.sound, world.printer}};
};

TEST_F(ZoomedFormTest, EveryStepScalesThePlacesAndAGridPressHitsTheSameCell) {
  // Read before the first zoom. Every step is compared with these values, not with the step
  // before, so errors that add up from one zoom to the next would show.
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
      // Cells count from 1 along the rows: cell 5 is column 1, row 1, its centre 150 across and
      // 120 down from the picture's origin, before scaling.
      const int column = (cell - 1) % 3, row = (cell - 1) / 3;
      const QPoint centre = form.Units()
                                .FormPoint(QPoint(kPictureOriginX + column * 100 + 50,
                                                  kPictureOriginY + row * 80 + 40))
                                .toPoint();
      // Drops the previous press's entries, so they cannot pass for this one's, and leaves one
      // entry so that back() is valid even if the press logs nothing.
      world.sound.log = {""};
      QTest::mouseClick(&form, Qt::LeftButton, {}, centre);
      EXPECT_EQ(world.sound.log.back(), "play") << step;
      EXPECT_EQ(*std::prev(world.sound.log.end(), 2), "open P_04-0" + std::to_string(cell) + ".wav")
          << step;
    }
  }
}

// The grid's six cells in a picture of their size, each of its own colour.
QColor CellColour(int cell) { return QColor(40 * cell, 255 - 30 * cell, 100); }

// Three bytes a pixel, blue first. A row of 300 pixels is 900 bytes, already a multiple of four as
// BMP rows must be, so no padding is added.
std::string GridPicture() {
  BmpSpec bmp;
  bmp.width = 300;
  bmp.height = 160;
  for (int row = bmp.height - 1; row >= 0; --row) {  // bottom-up
    for (int x = 0; x < bmp.width; ++x) {
      // Row 100, x 250 gives 1 * 3 + 2 + 1, cell 6.
      const QColor colour = CellColour(row / 80 * 3 + x / 100 + 1);
      bmp.pixels += {static_cast<char>(colour.blue()), static_cast<char>(colour.green()),
                     static_cast<char>(colour.red())};
    }
  }
  return BuildBmp(bmp);
}

// Where the form shows the cells' colours, found on the screen alone.
QRect DrawnCells(const QImage& image) {
  // Colours must match exactly, so pixels blended by scaling do not count. The result is the box
  // around all matches, and a null rectangle if there are none.
  std::set<QRgb> cells;
  for (int cell = 1; cell <= 6; ++cell) cells.insert(CellColour(cell).rgb());
  QRect drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (cells.count(image.pixel(x, y)) != 0) drawn |= QRect(x, y, 1, 1);
    }
  }
  return drawn;
}

// At every zoom the picture is drawn whole at its pixels times the zoom, beside and below
// every control, and a press on a cell as drawn plays that cell. The grid is wider than the
// room the form leaves a picture, so the form is made wider than its own size.
TEST_F(ZoomedFormTest, ThePictureStandsClearOfTheControlsAndItsCellsAreWhereTheyAreDrawn) {
  world.media.files["P_04.bmp"] = GridPicture();
  for (int step : kZoomSteps) {
    form.SetZoom(step);
    const double scale = step / 100.0;
    // Done after SetZoom because FormSize follows the zoom; the extra width grows with it too.
    form.resize(form.FormSize() + QSize(static_cast<int>(100 * scale), 0));
    const QImage image = form.grab().toImage();
    const QRect drawn = DrawnCells(image);
    EXPECT_NEAR(drawn.width(), 300 * scale, 2) << step;
    EXPECT_NEAR(drawn.height(), 160 * scale, 2) << step;
    for (const ControlTemplate& t : kFormTemplate) {
      if (t.id == IDC_PICTURE) continue;  // the frame that marks the picture's place
      EXPECT_FALSE(form.Control(t.id)->geometry().intersects(drawn))
          << step << "% control " << t.id << " covers the picture";
    }
    if (step == kNormalZoom) {  // the file's own pixels
      // QRect's right and bottom corners are the last pixels inside it, so each corner can be read
      // straight from the image.
      EXPECT_EQ(drawn.size(), QSize(300, 160));
      EXPECT_EQ(image.pixelColor(drawn.topLeft()), CellColour(1));
      EXPECT_EQ(image.pixelColor(drawn.topRight()), CellColour(3));
      EXPECT_EQ(image.pixelColor(drawn.bottomLeft()), CellColour(4));
      EXPECT_EQ(image.pixelColor(drawn.bottomRight()), CellColour(6));
    }
    for (int cell = 1; cell <= 6; ++cell) {
      const int column = (cell - 1) % 3, row = (cell - 1) / 3;
      // Measured from the drawn picture rather than from the form's own units, so drawing and hit
      // testing cannot be wrong together unnoticed. Cell 6 at 200 percent is 500 right and 240
      // down from the drawn corner.
      const QPoint centre(drawn.left() + static_cast<int>((column * 100 + 50) * scale),
                          drawn.top() + static_cast<int>((row * 80 + 40) * scale));
      ASSERT_EQ(image.pixelColor(centre), CellColour(cell)) << step;
      world.sound.log = {""};
      QTest::mouseClick(&form, Qt::LeftButton, {}, centre);
      EXPECT_EQ(*std::prev(world.sound.log.end(), 2), "open P_04-0" + std::to_string(cell) + ".wav")
          << step;
    }
  }
}

// Both grabs are taken at the form's own size, since images of different sizes never compare
// equal.
TEST_F(ZoomedFormTest, BackAtTheNormalSizeTheFormIsPixelForPixelWhatItWas) {
  form.resize(form.FormSize());
  const QImage before = form.grab().toImage();
  form.SetZoom(300);
  form.resize(form.FormSize());
  form.SetZoom(100);
  form.resize(form.FormSize());
  EXPECT_EQ(form.grab().toImage(), before);
}

using ZoomTest = UiTest;

// The rectangle is in screen coordinates and moves with the window, so the test below compares
// only sizes.
QRect AccessibleRect(int id) {
  return QAccessible::queryAccessibleInterface(UiTest::Frame()->Form().Control(id))->rect();
}

TEST_F(ZoomTest, KeysAndTheWheelZoomTheFormAndTheSizeOutlivesTheProgram) {
  ASSERT_TRUE(Start());
  const QRect text = AccessibleRect(IDC_QUESTION_TEXT);
  const QRect button = AccessibleRect(ChoiceButtonId(1));
  const QSize window = Frame()->size();
  // Plus and Equal both zoom in, one step each: 100 to 125 to 150.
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
  // Minus 120 is one wheel notch towards the user, one step down from 150. It is sent to the
  // viewport, the widget that receives the wheel in a text edit.
  QWheelEvent wheel(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_EQ(Frame()->Form().Zoom(), 125);
  // The choice keys are the choice keys at every size.
  EXPECT_FALSE(Frame()->Action(ID_VIEW_ZOOM_NORMAL)->shortcuts().contains(QKeySequence(Qt::Key_1)));

  // The second start has to find the 125 left by the first; the sizes measured in the first run
  // still serve as the normal ones.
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
