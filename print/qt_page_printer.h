#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <string>

#include "print/printer.h"

// A print job drawn in twips on Qt's paged device, a printer or a PDF; what chooses the
// device and ends the job is the subclass's.
class QtPagePrinter : public Printer {
 public:
  int LineHeight() override;
  int PageWidth() override;
  int PageHeight() override;
  void StartPage() override;
  void TextOut(int x, int y, const std::string& text) override;
  void ReadingOut(int x, int y, const std::string& text, bool guessed) override;
  bool PrintsReadings() const override { return readings_; }
  void SetPrintsReadings(bool readings) { readings_ = readings; }
  int ScalePercent() const override { return scalePercent_; }
  // Before the job starts: the size its font is made at.
  void SetScalePercent(int percent) { scalePercent_ = percent; }
  void EndPage() override;
  int TextWidth(const std::string& text) override;
  std::vector<std::size_t> Opportunities(std::string_view text) override;

 protected:
  // Starts painting on device in the printing font; false when the device refuses.
  bool BeginPainting(QPagedPaintDevice& device);
  // Ends painting; false when the device could not finish the job.
  bool EndPainting();

 private:
  double DevicePerTwip() const;

  QPagedPaintDevice* device_ = nullptr;
  QPainter painter_;
  int pagesStarted_ = 0;
  bool readings_ = true;
  int scalePercent_ = 100;
};
