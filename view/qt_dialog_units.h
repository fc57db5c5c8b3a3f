#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

// Dialog units of a font, by the platform rule: the horizontal base unit from the average
// width of A-Z a-z, the vertical one from the font's height; x * base / 4, y * base / 8.
// At a zoom the base units are the font's own times the zoom, so that every place and size
// is the normal one scaled.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font, double zoom = 1.0);
  DialogUnits(double baseX, double baseY) : baseX_(baseX), baseY_(baseY) {}
  QRect ToPixels(int x, int y, int width, int height) const;
  // A place between whole units, such as one given in the pixels of other base units.
  QPoint ToPixels(double x, double y) const;

 private:
  int X(double x) const;
  int Y(double y) const;

  double baseX_;
  double baseY_;
};
