/*
 * Draws a job's pages with one QPainter, converting between the callers' twips and device pixels.
 * BeginPainting must succeed before anything is measured or drawn, since it sets the device and
 * the font that the other methods read; EndPainting lets go of the device again.
 */
#include "print/qt_page_printer.h"

#include <QColor>
#include <QFontMetrics>
#include <cmath>

#include "res/qt_system_font.h"
#include "text/qt_cp932.h"
#include "text/qt_line_breaks.h"

namespace {
constexpr int kTwipsPerInch = 1440;
constexpr int kFontHeightTwips = 240;
// A mid grey: told apart from the file's black readings, and still legible when a
// black-and-white printer screens it.
constexpr QRgb kGuessedReading = qRgb(0x70, 0x70, 0x70);
}  // namespace

double QtPagePrinter::DevicePerTwip() const {
  // At 1200 dots per inch a twip is 1200 / 1440, about 0.83 pixels. The vertical resolution serves
  // both axes.
  return static_cast<double>(device_->logicalDpiY()) / kTwipsPerInch;
}

bool QtPagePrinter::BeginPainting(QPagedPaintDevice& device) {
  if (!painter_.begin(&device)) return false;
  device_ = &device;
  pagesStarted_ = 0;
  QFont font = SystemFont(12);
  // The character cell, not the em, is 240 twips high at the normal size.
  const int cell =
      static_cast<int>(std::lround(kFontHeightTwips * scalePercent_ / 100.0 * DevicePerTwip()));
  font.setPixelSize(cell);
  const int measured = QFontMetrics(font, device_).height();
  // A font's height goes roughly in proportion to its pixel size: for a cell of 200 pixels that
  // measures 250, 200 * 200 / 250 asks for 160.
  if (measured > 0 && measured != cell) font.setPixelSize(std::max(1, cell * cell / measured));
  painter_.setFont(font);
  return true;
}

bool QtPagePrinter::EndPainting() {
  const bool ended = painter_.end();
  device_ = nullptr;
  return ended;
}

int QtPagePrinter::LineHeight() {
  const QFontMetrics metrics = painter_.fontMetrics();
  return static_cast<int>(std::lround((metrics.height() + metrics.leading()) / DevicePerTwip()));
}

int QtPagePrinter::PageWidth() {
  return static_cast<int>(device_->pageLayout().paintRectPixels(device_->logicalDpiY()).width() /
                          DevicePerTwip());
}

int QtPagePrinter::PageHeight() {
  return static_cast<int>(device_->pageLayout().paintRectPixels(device_->logicalDpiY()).height() /
                          DevicePerTwip());
}

void QtPagePrinter::StartPage() {
  // Painting begins on a first page already, so only later pages need newPage.
  if (pagesStarted_++ > 0) device_->newPage();
}

void QtPagePrinter::TextOut(int x, int y, const std::string& text) {
  const double scale = DevicePerTwip();
  // y grows upwards and drawText wants a baseline, hence the minus and the ascent: y is the top of
  // the text, and -1440 lies one inch down.
  const QPointF baseline(x * scale, -y * scale + painter_.fontMetrics().ascent());
  painter_.drawText(baseline, FromCp932(Cp932(text)));
}

void QtPagePrinter::ReadingOut(int x, int y, const std::string& text, bool guessed) {
  // TextOut takes the ascent from the painter's current font, so y is the top of the smaller text
  // too; restore brings back the normal font and pen.
  painter_.save();
  QFont reading = painter_.font();
  reading.setPixelSize(std::max(1, reading.pixelSize() / 2));
  painter_.setFont(reading);
  if (guessed) painter_.setPen(QColor(kGuessedReading));
  TextOut(x, y, text);
  painter_.restore();
}

int QtPagePrinter::TextWidth(const std::string& text) {
  return static_cast<int>(std::lround(
      painter_.fontMetrics().horizontalAdvance(FromCp932(Cp932(text))) / DevicePerTwip()));
}

std::vector<std::size_t> QtPagePrinter::Opportunities(std::string_view text) {
  return QtLineBreakOpportunities(text);
}

// A page ends when the next one starts or the document ends.
void QtPagePrinter::EndPage() {}
