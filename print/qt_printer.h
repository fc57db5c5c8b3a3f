#pragma once

#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

#include "print/printer.h"

// The printer through Qt: the print dialog, then one job drawn in twips.
class QtPrinter : public Printer {
 public:
  // Asks for the printer; true when confirmed. Tests answer it themselves.
  using Dialog = std::function<bool(QPrinter& printer)>;

  explicit QtPrinter(QWidget* parent);
  void SetDialog(Dialog dialog) { dialog_ = std::move(dialog); }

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
  void SetPrintsReadings(bool readings) { readings_ = readings; }
  void EndPage() override;
  void EndDoc() override;
  int TextWidth(const std::string& text) override;

 private:
  double DevicePerTwip() const;

  QPointer<QWidget> parent_;
  Dialog dialog_;
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  int pagesStarted_ = 0;
  bool readings_ = true;
};
