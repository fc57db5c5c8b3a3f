/*
 * Measures a font's two base units once, then converts rectangles with them, rounding to whole
 * pixels.
 */
#include "view/qt_dialog_units.h"

#include <QFontMetrics>
#include <cmath>

DialogUnits::DialogUnits(const QFont& font, double zoom) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Integer steps round the average width: 52 letters 364 pixels wide give (14 + 1) / 2 = 7,
  // before the zoom.
  baseX_ = ((letters / 26 + 1) / 2) * zoom;
  baseY_ = metrics.height() * zoom;
}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  // Adding half the divisor rounds to nearest: 47 units at base 7 give 331 / 4, so 82.
  auto scaleX = [this](int v) { return static_cast<int>(std::floor((v * baseX_ + 2) / 4)); };
  auto scaleY = [this](int v) { return static_cast<int>(std::floor((v * baseY_ + 4) / 8)); };
  return QRect(scaleX(x), scaleY(y), scaleX(width), scaleY(height));
}
