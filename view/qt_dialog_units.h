#pragma once

#include <QFont>
#include <QRect>

// Dialog units of a font, by the platform rule: the horizontal base unit from the average
// width of A-Z a-z, the vertical one from the font's height; x * base / 4, y * base / 8.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  QRect ToPixels(int x, int y, int width, int height) const;

 private:
  int baseX_;
  int baseY_;
};
