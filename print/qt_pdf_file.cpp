/*
 * Passes the PDF engine's output through a write-only QIODevice into an OutputFile, which holds it
 * back from the target until Commit.
 */
#include "print/qt_pdf_file.h"

#include <cerrno>
#include <string_view>

// Writes into the file, for the PDF engine, which does not look at what a write returns.
class PdfFile::Device : public QIODevice {
 public:
  explicit Device(OutputFile& file) : file_(file) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    // A failed write stays recorded in file_, so Commit still returns false when this -1 goes
    // unheeded.
    return file_.Write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
  }

 private:
  OutputFile& file_;
};

PdfFile::PdfFile() = default;
PdfFile::~PdfFile() = default;

QPdfWriter* PdfFile::Open(const std::filesystem::path& target, const QPageLayout& layout,
                          int resolution, const QString& title) {
  writer_.reset();
  if (!file_.Open(target)) return nullptr;
  device_ = std::make_unique<Device>(file_);
  device_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(device_.get());
  writer_->setPageLayout(layout);
  writer_->setResolution(resolution);
  writer_->setTitle(title);
  return writer_.get();
}

bool PdfFile::Commit(bool replace) {
  // The writer points at the device and the device refers to file_, so they go in that order
  // before the file is closed.
  writer_.reset();
  device_.reset();
  return file_.Commit(replace);
}
