#pragma once

#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

#include "print/qt_page_printer.h"
#include "print/qt_pdf_file.h"

// The printer through Qt: the print dialog, then one job drawn in twips on the printer
// chosen, or into the PDF file chosen.
class QtPrinter : public QtPagePrinter {
 public:
  // Asks for the printer; true when confirmed. Tests answer it themselves.
  using Dialog = std::function<bool(QPrinter& printer)>;

  explicit QtPrinter(QWidget* parent);
  ~QtPrinter() override;
  void SetDialog(Dialog dialog) { dialog_ = std::move(dialog); }

  bool ShowPrintDialog() override;
  bool StartDoc(const std::string& name) override;
  std::string FailureText() override;
  bool EndDoc() override;

 private:
  bool ToPdfFile() const;

  QPointer<QWidget> parent_;
  Dialog dialog_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PdfFile> pdf_;
  int pdfError_ = 0;  // errno of the PDF file that failed
};
