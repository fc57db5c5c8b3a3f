/*
 * Turns each set into a PDF of its worksheet, one after another. RunWorksheet hands the request to
 * a WorksheetWriter, which loads a set, works out its target, refuses one that is an input,
 * claimed earlier in this run or already there, and only then prints. One set's failure does not
 * stop the next; the highest exit code is returned.
 */
#include "app/worksheet_command.h"

#include <QMarginsF>
#include <QPageLayout>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "app/command_file.h"
#include "app/terminal_text.h"
#include "app/worksheet_words.h"
#include "doc/same_file.h"
#include "print/qt_pdf_printer.h"
#include "print/worksheet_job.h"
#include "res/qt_translation.h"
#include "text/qt_file_name.h"

namespace fs = std::filesystem;

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// -o NAME.pdf names the PDF itself; any other -o is a folder.
bool NamesThePdf(const QString& output) {
  std::error_code error;
  // An existing folder called x.pdf still counts as a folder; a path that is not there goes by its
  // ending alone.
  return output.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) &&
         !fs::is_directory(CommandFilePath(output), error);
}

// Where a set's PDF goes: "<stem>.pdf" in the current folder or in -o DIR, or -o NAME.pdf.
QString OutputPath(const WorksheetRequest& request, const QString& file) {
  // Only the last extension goes, and the set's own folder is not kept: sets/unit.1.txt gives
  // unit.1.pdf, or out/unit.1.pdf with -o out.
  const QString name =
      FileNameFromBytes(CommandFilePath(file).stem().native()) + QStringLiteral(".pdf");
  if (request.output.isEmpty()) return name;
  if (NamesThePdf(request.output)) return request.output;
  return FileNameFromBytes((CommandFilePath(request.output) / CommandFilePath(name)).native());
}

// What tells one output from another before it exists: its real path.
fs::path Identity(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error).lexically_normal();
  // Resolves links in the part of the path that exists, so two spellings of one PDF compare equal
  // before it is written.
  fs::path real = fs::weakly_canonical(absolute, error);
  return error ? absolute : real;
}

// The page of File > Print's PDF printer: the paper with margins of 10 points.
QPageLayout PdfPage(QPageSize::PageSizeId paper) {
  return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Point);
}

class WorksheetWriter {
 public:
  WorksheetWriter(const WorksheetRequest& request, QTextStream& out, QTextStream& err)
      : request_(request), out_(out), err_(err) {}

  int Run() {
    // Refused before the loop, so that no PDF is written at all.
    if (request_.files.size() > 1 && NamesThePdf(request_.output)) {
      err_ << Tr(worksheet_words::kOneNameForOneFile) << '\n';
      return 1;
    }
    for (const QString& file : request_.files) Write(file);
    return result_;
  }

 private:
  void Write(const QString& file) {
    SilentMessageBox box;
    CRendoDoc doc(box);
    if (const std::optional<SetProblem> problem = LoadCommandSet(file, doc)) {
      Fail(problem->line, problem->exitCode);
      return;
    }
    const QString target = OutputPath(request_, file);
    if (IsAnInput(target)) {
      Fail(file, Tr(worksheet_words::kOutputIsInput).arg(target), 1);
      return;
    }
    // One run never writes over its own PDF, with --force or without.
    const auto [claim, claimed] = claimed_.emplace(Identity(CommandFilePath(target)), file);
    // The claim stays even if this set fails later. For a/x.txt and b/x.txt without -o both
    // targets are x.pdf, so the second is refused and the message names a/x.txt.
    if (!claimed) {
      Fail(file, Tr(worksheet_words::kSameOutput).arg(claim->second), 1);
      return;
    }
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as something already there.
    if (!request_.force && fs::exists(fs::symlink_status(CommandFilePath(target), error))) {
      Fail(file, Tr(worksheet_words::kOutputExists).arg(target), 1);
      return;
    }
    PdfPrinter printer(CommandFilePath(target), PdfPage(request_.paper), request_.force);
    printer.SetPrintsReadings(request_.readings);
    printer.SetScalePercent(request_.scalePercent);
    const int pages = PrintWorksheet(doc, printer);
    if (pages < 0) {
      // EEXIST here, as when a file turns up after the check above, gets the same message as that
      // check.
      Fail(file,
           printer.Error() == EEXIST ? Tr(worksheet_words::kOutputExists).arg(target)
                                     : CannotWriteText(target, printer.Error()),
           1);
      return;
    }
    out_ << NamedText(Utf8(worksheet_words::kWritten), file, EscapedName(target),
                      QString::number(pages),
                      pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"))
         << '\n';
  }

  // Checks every file of the run, not just the current one: with --force a PDF could otherwise
  // replace a set still waiting to be read.
  bool IsAnInput(const QString& target) const {
    for (const QString& file : request_.files) {
      if (SameFile(CommandFilePath(file), CommandFilePath(target))) return true;
    }
    return false;
  }

  void Fail(const QString& file, const QString& message, int code) {
    Fail(FileLine(file, message), code);
  }
  // Takes a finished line, as LoadCommandSet gives it. Failures with codes 1, 2, 1 leave result_
  // at 2.
  void Fail(const QString& line, int code) {
    err_ << line << '\n';
    result_ = std::max(result_, code);
  }

  const WorksheetRequest& request_;
  QTextStream& out_;
  QTextStream& err_;
  std::map<fs::path, QString> claimed_;  // the PDFs of this run, and the file each is of
  int result_ = 0;
};

}  // namespace

int RunWorksheet(const WorksheetRequest& request, QTextStream& out, QTextStream& err) {
  const int result = WorksheetWriter(request, out, err).Run();
  out.flush();
  err.flush();
  return result;
}
