#include <gtest/gtest.h>

#include <QRectF>

#include "media/picture.h"
#include "view/form_template.h"
#include "view/qt_form_units.h"
#include "view/zoom.h"

namespace {

const QPoint kOrigin(kPictureOriginX, kPictureOriginY);

// In the template's own font the form stands where it always stood: the picture at the
// view's pixel (465, 175), drawn at its own size, and a press read as the pixel it is on.
TEST(FormUnitsTest, InTheTemplatesFontThePictureAndThePressesKeepTheirPixels) {
  const FormUnits units(DialogUnits(kTemplateBaseX, kTemplateBaseY), 1.0);
  EXPECT_EQ(units.PictureRect(QSize(200, 140)), QRectF(465, 175, 200, 140));
  EXPECT_EQ(units.FormSize(), QSize(746, 406));
  EXPECT_EQ(units.Place(kFormTemplate[0]), QRect(14, 178, 94, 24));  // button 1
  for (const QPoint press : {QPoint(465, 175), QPoint(564, 254), QPoint(765, 175), QPoint(300, 175),
                             QPoint(300, 255), QPoint(0, 0)}) {
    EXPECT_EQ(units.ViewPixel(press), press) << press.x() << "," << press.y();
  }
}

struct Font {
  int baseX, baseY;
};

// Base units from fonts narrower and wider, shorter and taller than the template's.
class FormUnitsInFontsTest : public testing::TestWithParam<Font> {};

// In every font and at every zoom the room the form leaves the picture lies inside the
// form, beside and below every control, and each of the picture's pixels as drawn is the
// pixel a press there reads.
TEST_P(FormUnitsInFontsTest, NoControlCoversThePictureAndPressesLandOnTheDrawnPixel) {
  for (int step : kZoomSteps) {
    const double zoom = step / 100.0;
    const FormUnits units(DialogUnits(GetParam().baseX * zoom, GetParam().baseY * zoom), zoom);
    const QRectF room = units.PictureRect(QSize(kPictureRoomWidth, kPictureRoomHeight));
    const QRectF form(QPointF(0, 0), QSizeF(units.FormSize()));
    EXPECT_TRUE(form.contains(room)) << step;
    for (const ControlTemplate& t : kFormTemplate) {
      if (t.id == IDC_PICTURE) continue;  // the frame that marks the picture's place
      const QRectF control(units.Place(t));
      EXPECT_FALSE(control.intersects(room)) << step << "% control " << t.id;
      EXPECT_TRUE(form.contains(control)) << step << "% control " << t.id;
    }
    for (const QPoint pixel : {QPoint(0, 0), QPoint(99, 79), QPoint(100, 80),
                               QPoint(kPictureRoomWidth - 1, kPictureRoomHeight - 1)}) {
      const QPointF drawn = units.FormPoint(kOrigin + pixel) + QPointF(zoom / 2, zoom / 2);
      EXPECT_EQ(units.ViewPixel(drawn), kOrigin + pixel) << step << "% " << pixel.x();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FormUnitsInFontsTest,
                         testing::Values(Font{6, 12}, Font{7, 14}, Font{8, 16}, Font{8, 17},
                                         Font{9, 18}, Font{10, 21}, Font{12, 25}, Font{15, 31}));

}  // namespace
