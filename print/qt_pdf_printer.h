#pragma once

#include <QPageLayout>
#include <filesystem>

#include "print/qt_page_printer.h"
#include "print/qt_pdf_file.h"

// A job written straight to a PDF file, with no print system: no dialog, and the PDF in
// place only once it is whole.
class PdfPrinter : public QtPagePrinter {
 public:
  PdfPrinter(std::filesystem::path target, QPageLayout layout, bool replace);

  bool ShowPrintDialog() override { return true; }
  bool StartDoc(const std::string& name) override;
  std::string FailureText() override;
  bool EndDoc() override;
  // errno of a failed job; EEXIST when the PDF was there and not to be replaced.
  int Error() const { return pdf_.Error(); }

 private:
  std::filesystem::path target_;
  QPageLayout layout_;
  bool replace_;
  PdfFile pdf_;
};

// "<file> に書き込めません: <reason>"
QString CannotWriteText(const QString& file, int error);
