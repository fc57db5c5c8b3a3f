#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "print/printer.h"
#include "print/qt_printer.h"

// The printer of print/qt_printer.h in a module that is loaded on the first print: a start
// pays nothing for the toolkit's print support. Found beside the program, or where the
// package installs it. When it cannot be loaded, the job does not start and the failure
// names the module.
class ModulePrinter : public Printer {
 public:
  explicit ModulePrinter(QWidget* parent);
  ~ModulePrinter() override;

  // As QtPrinter's, kept until the module is loaded.
  void SetDialog(QtPrinter::Dialog dialog);
  void SetPrintsReadings(bool readings);

  bool ShowPrintDialog() override;
  bool StartDoc(const std::string& name) override;
  std::string FailureText() override;
  int LineHeight() override;
  int PageWidth() override;
  int PageHeight() override;
  void StartPage() override;
  void TextOut(int x, int y, const std::string& text) override;
  void ReadingOut(int x, int y, const std::string& text) override;
  bool PrintsReadings() const override { return readings_; }
  void EndPage() override;
  bool EndDoc() override;
  int TextWidth(const std::string& text) override;

 private:
  QtPrinter* Loaded();

  QPointer<QWidget> parent_;
  QtPrinter::Dialog dialog_;
  bool readings_ = true;
  std::unique_ptr<QtPrinter> printer_;
  std::string loadError_;  // why the module could not be loaded
};
