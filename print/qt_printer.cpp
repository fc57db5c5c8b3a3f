#include "print/qt_printer.h"

#include <QAbstractPrintDialog>
#include <QFontMetrics>
#include <QPrintDialog>
#include <cmath>

#include "res/qt_system_font.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kFontHeightTwips = 240;

bool ShowQtPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // Printer, copies and collation; the file printer (PDF) stays among the printers.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

QtPrinter::QtPrinter(QWidget* parent)
    : parent_(parent),
      dialog_([this](QPrinter& printer) { return ShowQtPrintDialog(printer, parent_); }) {}

bool QtPrinter::ShowPrintDialog() {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return dialog_(*printer_);
}

double QtPrinter::DevicePerTwip() const {
  return static_cast<double>(printer_->resolution()) / kTwipsPerInch;
}

bool QtPrinter::StartDoc(const std::string& name) {
  printer_->setDocName(FromCp932(name));  // a PDF's title
  if (!painter_.begin(printer_.get())) return false;
  pagesStarted_ = 0;
  QFont font = SystemFont(12);
  // The character cell, not the em, is 240 twips high.
  const int cell = static_cast<int>(std::lround(kFontHeightTwips * DevicePerTwip()));
  font.setPixelSize(cell);
  const int measured = QFontMetrics(font, printer_.get()).height();
  if (measured > 0 && measured != cell) font.setPixelSize(std::max(1, cell * cell / measured));
  painter_.setFont(font);
  return true;
}

std::string QtPrinter::FailureText() {
  const QString target =
      printer_->outputFileName().isEmpty() ? printer_->printerName() : printer_->outputFileName();
  return ToCp932(Tr(ui_words::kCannotPrint).arg(target));
}

int QtPrinter::LineHeight() {
  const QFontMetrics metrics = painter_.fontMetrics();
  return static_cast<int>(std::lround((metrics.height() + metrics.leading()) / DevicePerTwip()));
}

int QtPrinter::PageWidth() {
  return static_cast<int>(printer_->pageLayout().paintRectPixels(printer_->resolution()).width() /
                          DevicePerTwip());
}

int QtPrinter::PageHeight() {
  return static_cast<int>(printer_->pageLayout().paintRectPixels(printer_->resolution()).height() /
                          DevicePerTwip());
}

void QtPrinter::StartPage() {
  if (pagesStarted_++ > 0) printer_->newPage();
}

void QtPrinter::TextOut(int x, int y, const std::string& text) {
  const double scale = DevicePerTwip();
  const QPointF baseline(x * scale, -y * scale + painter_.fontMetrics().ascent());
  painter_.drawText(baseline, FromCp932(text));
}

void QtPrinter::ReadingOut(int x, int y, const std::string& text) {
  const QFont font = painter_.font();
  QFont reading = font;
  reading.setPixelSize(std::max(1, font.pixelSize() / 2));
  painter_.setFont(reading);
  TextOut(x, y, text);
  painter_.setFont(font);
}

int QtPrinter::TextWidth(const std::string& text) {
  return static_cast<int>(
      std::lround(painter_.fontMetrics().horizontalAdvance(FromCp932(text)) / DevicePerTwip()));
}

void QtPrinter::EndDoc() {
  painter_.end();
  printer_.reset();
}

// A page ends when the next one starts or the document ends.
void QtPrinter::EndPage() {}
