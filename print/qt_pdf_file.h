#pragma once

#include <QIODevice>
#include <QPageLayout>
#include <QPdfWriter>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "print/output_file.h"

// A PDF written into an OutputFile through a device that keeps every failure, so that a
// full disk is seen and no broken PDF takes the place of the file that was there.
class PdfFile {
 public:
  PdfFile();
  ~PdfFile();

  // The writer of a new PDF beside target; nothing when the file cannot be made.
  QPdfWriter* Open(const std::filesystem::path& target, const QPageLayout& layout, int resolution,
                   const QString& title);
  // Once the painting has ended: the PDF in place of target (over a file that is there
  // only with replace); false, with nothing changed, when any write or step failed.
  bool Commit(bool replace);
  // Gives the PDF up after a failure in the painting.
  void Abandon() { file_.Fail(EIO); }
  // errno of the failure.
  int Error() const { return file_.Error(); }

 private:
  class Device;

  OutputFile file_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<QPdfWriter> writer_;
};
