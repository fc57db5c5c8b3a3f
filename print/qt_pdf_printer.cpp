/*
 * Runs a print job into a PDF file: StartDoc opens the file and starts painting on its writer, and
 * EndDoc ends the painting and then commits the file. When painting fails at either end, the file
 * is abandoned.
 */
#include "print/qt_pdf_printer.h"

#include <cerrno>
#include <cstring>

#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "text/qt_file_name.h"

namespace {
constexpr int kResolution = 1200;
}

QString CannotWriteText(const QString& file, int error) {
  return Tr(ui_words::kCannotWriteFile).arg(file, QString::fromLocal8Bit(std::strerror(error)));
}

PdfPrinter::PdfPrinter(std::filesystem::path target, QPageLayout layout, bool replace)
    : target_(std::move(target)), layout_(std::move(layout)), replace_(replace) {}

bool PdfPrinter::StartDoc(const std::string& name) {
  QPdfWriter* writer = pdf_.Open(target_, layout_, kResolution, FromCp932(Cp932(name)));
  if (writer == nullptr) return false;
  if (BeginPainting(*writer)) return true;
  pdf_.Abandon();
  return false;
}

bool PdfPrinter::EndDoc() {
  // The painting must end first, as that is what completes the PDF that Commit puts in place.
  if (EndPainting()) return pdf_.Commit(replace_);
  pdf_.Abandon();
  return false;
}

std::string PdfPrinter::FailureText() {
  return ToCp932(CannotWriteText(FileNameFromBytes(target_.native()), Error()));
}
