/*
 * Converts dialog units to whole pixels, from base units measured on the font and multiplied by
 * the zoom.
 */
#include "view/qt_dialog_units.h"

#include <QFontMetrics>
#include <cmath>

namespace {

double BaseX(const QFontMetrics& metrics) {
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Integer steps round the average half up: 390 pixels for the 52 letters give 15, then 16 / 2 =
  // 8.
  return (letters / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font, double zoom)
    : DialogUnits(BaseX(QFontMetrics(font)) * zoom, QFontMetrics(font).height() * zoom) {}

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

QPoint DialogUnits::ToPixels(double x, double y) const { return QPoint(X(x), Y(y)); }

// Adding half the divisor before the floor rounds to nearest: 7 units at base 7 are 51 / 4, so 12.
int DialogUnits::X(double x) const { return static_cast<int>(std::floor((x * baseX_ + 2) / 4)); }
int DialogUnits::Y(double y) const { return static_cast<int>(std::floor((y * baseY_ + 4) / 8)); }
