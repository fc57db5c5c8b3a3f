#include "print/qt_printer.h"

#include <QAbstractPrintDialog>
#include <QPrintDialog>

#include "print/qt_pdf_printer.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "text/qt_file_name.h"

namespace {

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

QtPrinter::~QtPrinter() = default;

bool QtPrinter::ShowPrintDialog() {
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return dialog_(*printer_);
}

// A PDF file is written by the program itself, so that every failure to write it is seen.
bool QtPrinter::ToPdfFile() const {
  return printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
}

bool QtPrinter::StartDoc(const std::string& name) {
  pdfError_ = 0;
  if (!ToPdfFile()) {
    printer_->setDocName(FromCp932(Cp932(name)));  // the job's name in the print queue
    return BeginPainting(*printer_);
  }
  pdf_ = std::make_unique<PdfFile>();
  QPdfWriter* writer = pdf_->Open(BytesOfFileName(printer_->outputFileName()),
                                  printer_->pageLayout(), printer_->resolution(), FromCp932(Cp932(name)));
  if (writer != nullptr && BeginPainting(*writer)) return true;
  if (writer != nullptr) pdf_->Abandon();
  pdfError_ = pdf_->Error();
  pdf_.reset();
  return false;
}

bool QtPrinter::EndDoc() {
  bool ended = EndPainting();
  if (pdf_ != nullptr) {
    if (!ended) pdf_->Abandon();
    ended = ended && pdf_->Commit(true);  // the dialog has asked about a file that is there
    pdfError_ = pdf_->Error();
    pdf_.reset();
  }
  return ended;
}

std::string QtPrinter::FailureText() {
  if (pdfError_ != 0) return ToCp932(CannotWriteText(printer_->outputFileName(), pdfError_));
  const QString target =
      printer_->outputFileName().isEmpty() ? printer_->printerName() : printer_->outputFileName();
  return ToCp932(Tr(ui_words::kCannotPrint).arg(target));
}
