#include "app/worksheet_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/check_words.h"
#include "app/terminal_text.h"
#include "app/worksheet_words.h"
#include "doc/document_manager.h"
#include "doc/file_bytes.h"
#include "doc/same_file.h"
#include "print/qt_printer.h"
#include "print/worksheet_job.h"
#include "res/qt_translation.h"

namespace fs = std::filesystem;

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }
fs::path Native(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// -o NAME.pdf names the PDF itself; any other -o is a folder.
bool NamesThePdf(const QString& output) {
  return output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && !QFileInfo(output).isDir();
}

// Where a set's PDF goes: "<stem>.pdf" in the current folder or in -o DIR, or -o NAME.pdf.
QString OutputPath(const WorksheetRequest& request, const QString& file) {
  const QString name = QFileInfo(file).completeBaseName() + QStringLiteral(".pdf");
  if (request.output.isEmpty()) return name;
  if (NamesThePdf(request.output)) return request.output;
  return QFileInfo(request.output + QLatin1Char('/') + name).filePath();
}

// A new, empty file beside target for the PDF to be written to, readable as the user's
// files are; empty when the folder cannot be written.
QString TemporaryBeside(const QString& target, int& error) {
  const QFileInfo info(target);
  std::string pattern =
      Native(info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = errno;
    return {};
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  return QFile::decodeName(pattern.c_str());
}

// Moves the finished PDF into place; without force, never over a file that is there.
bool MoveIntoPlace(const QString& from, const QString& to, bool force, int& error) {
  const int moved = force ? ::rename(Native(from).c_str(), Native(to).c_str())
                          : ::renameat2(AT_FDCWD, Native(from).c_str(), AT_FDCWD,
                                        Native(to).c_str(), RENAME_NOREPLACE);
  if (moved != 0) error = errno;
  return moved == 0;
}

class WorksheetWriter {
 public:
  WorksheetWriter(const WorksheetRequest& request, QTextStream& out, QTextStream& err)
      : request_(request), out_(out), err_(err) {}

  int Run() {
    if (request_.files.size() > 1 && NamesThePdf(request_.output)) {
      err_ << Tr(worksheet_words::kOneNameForOneFile) << '\n';
      return 1;
    }
    for (const QString& file : request_.files) Write(file);
    return result_;
  }

 private:
  void Write(const QString& file) {
    const FileBytes bytes = ReadFileBytes(Native(file), kMaxQuestionFileBytes);
    if (bytes.status != FileBytes::Status::kRead) {
      Fail(file, Tr(check_words::kCannotRead).arg(SystemError(bytes.error)), 2);
      return;
    }
    SilentMessageBox box;
    CRendoDoc doc(box);
    Archive archive = Archive::ForLoading(bytes.bytes);
    doc.Serialize(archive);
    if (doc.m_strMediaPrefix.empty()) {
      Fail(file, Tr(worksheet_words::kNotASet), 1);
      return;
    }
    const QString target = OutputPath(request_, file);
    if (IsAnInput(target)) {
      Fail(file, Tr(worksheet_words::kOutputIsInput).arg(target), 1);
      return;
    }
    if (!request_.force && QFileInfo::exists(target)) {
      Fail(file, Tr(worksheet_words::kOutputExists).arg(target), 1);
      return;
    }
    int error = 0;
    const QString temporary = TemporaryBeside(target, error);
    if (temporary.isEmpty()) {
      Fail(file, Tr(worksheet_words::kCannotWrite).arg(target, SystemError(error)), 1);
      return;
    }
    const int pages = Print(doc, temporary);
    if (pages < 0) error = EIO;
    if (pages < 0 || !MoveIntoPlace(temporary, target, request_.force, error)) {
      QFile::remove(temporary);
      Fail(file,
           error == EEXIST ? Tr(worksheet_words::kOutputExists).arg(target)
                           : Tr(worksheet_words::kCannotWrite).arg(target, SystemError(error)),
           1);
      return;
    }
    out_ << Utf8(worksheet_words::kWritten)
                .arg(Escaped(file), Escaped(target))
                .arg(pages)
                .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"))
         << '\n';
  }

  // The layout of File > Print, through the PDF printer with its own margins.
  int Print(const CRendoDoc& doc, const QString& pdf) const {
    QtPrinter printer(nullptr);
    printer.SetPrintsReadings(request_.readings);
    printer.SetDialog([&](QPrinter& chosen) {
      chosen.setOutputFormat(QPrinter::PdfFormat);
      chosen.setOutputFileName(pdf);
      chosen.setPageSize(QPageSize(request_.paper));
      return true;
    });
    printer.ShowPrintDialog();
    return PrintWorksheet(doc, printer);
  }

  bool IsAnInput(const QString& target) const {
    for (const QString& file : request_.files) {
      if (SameFile(Native(file), Native(target))) return true;
    }
    return false;
  }

  void Fail(const QString& file, const QString& message, int code) {
    err_ << Escaped(file) << ": " << Escaped(message) << '\n';
    result_ = std::max(result_, code);
  }

  const WorksheetRequest& request_;
  QTextStream& out_;
  QTextStream& err_;
  int result_ = 0;
};

}  // namespace

int RunWorksheet(const WorksheetRequest& request, QTextStream& out, QTextStream& err) {
  const int result = WorksheetWriter(request, out, err).Run();
  out.flush();
  err.flush();
  return result;
}
