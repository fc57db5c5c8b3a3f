#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "print/printer.h"
#include "print/qt_printer.h"

struct RendoPrinter;

// The printer of print/qt_printer.h in a module that is loaded on the first print, through
// the program's one module loader (media/module_loader.h): a start pays nothing for the
// toolkit's print support. When it cannot be loaded, the job does not start and the failure
// names the module and why it was refused.
class ModulePrinter : public Printer {
 public:
  explicit ModulePrinter(QWidget* parent);
  ~ModulePrinter() override;
  ModulePrinter(const ModulePrinter&) = delete;
  ModulePrinter& operator=(const ModulePrinter&) = delete;

  // As QtPrinter's, kept until the module is loaded.
  void SetDialog(QtPrinter::Dialog dialog);
  void SetPrintsReadings(bool readings);
  void SetScalePercent(int percent);

  bool ShowPrintDialog() override;
  bool StartDoc(const std::string& name) override;
  std::string FailureText() override;
  int LineHeight() override;
  int PageWidth() override;
  int PageHeight() override;
  void StartPage() override;
  void TextOut(int x, int y, const std::string& text) override;
  void ReadingOut(int x, int y, const std::string& text, bool guessed) override;
  bool PrintsReadings() const override { return readings_; }
  int ScalePercent() const override { return scalePercent_; }
  void EndPage() override;
  bool EndDoc() override;
  int TextWidth(const std::string& text) override;
  std::vector<std::size_t> Opportunities(std::string_view text) override;

 private:
  RendoPrinter* Loaded();
  void PassDialog();
  static bool AskDialog(void* self, void* printer);

  QPointer<QWidget> parent_;
  QtPrinter::Dialog dialog_;
  bool readings_ = true;
  int scalePercent_ = 100;
  RendoPrinter* printer_ = nullptr;  // the module's, made on the first print
};
