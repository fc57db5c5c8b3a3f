/*
 * Turns the requested sets into one Moodle XML or GIFT file and reports the outcome. Exporter
 * first reads every set, and goes on to build the text only if none failed. The bytes are written
 * next, and only after that are omissions and question counts printed, so no line claims a file
 * that was refused. Reading moves the process's current folder for a while, which relative names
 * depend on.
 */
#include "app/export_command.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "app/command_file.h"
#include "app/command_output.h"
#include "app/export_words.h"
#include "app/worksheet_words.h"
#include "doc/rendo_doc.h"
#include "media/qt_media_files.h"
#include "media/qt_png_encoder.h"
#include "print/gift.h"
#include "print/moodle_xml.h"
#include "print/qt_pdf_printer.h"
#include "res/qt_translation.h"
#include "text/qt_file_name.h"
#include "view/question_export.h"

namespace fs = std::filesystem;

namespace {

// The numbers in a and b mean something different for each reason and fill %1 and %2 in that
// order. A reason without a case here would give an empty explanation.
QString Why(const LeftOut& why) {
  using Reason = LeftOut::Reason;
  switch (why.reason) {
    case Reason::kNoBlank:
      return Tr(export_words::kNoBlank);
    case Reason::kBlankCount:
      return Tr(export_words::kBlankCount).arg(why.a).arg(why.b);
    case Reason::kTooFewChoices:
      return Tr(export_words::kTooFewChoices).arg(why.a);
    case Reason::kNoRightChoice:
      return Tr(export_words::kNoRightChoice).arg(why.a).arg(why.b);
    case Reason::kListening:
      return Tr(export_words::kListening);
    case Reason::kGridPicture:
      return Tr(export_words::kGridPicture);
    case Reason::kGridCell:
      return Tr(export_words::kGridCell).arg(why.a);
    case Reason::kListeningBlanks:
      return Tr(export_words::kListeningBlanks).arg(why.a);
    case Reason::kNoChoiceSound:
      return Tr(export_words::kNoChoiceSound).arg(why.a);
    case Reason::kSeveralBlanks:
      return Tr(export_words::kSeveralBlanks).arg(why.a);
    case Reason::kFiles:
      return Tr(export_words::kFiles);
    case Reason::kFixedOrder:
      return Tr(export_words::kFixedOrder);
  }
  return {};
}

// The file's own name for a set without a title.
std::string Untitled(const QString& file) {
  return FileNameFromBytes(CommandFilePath(file).stem().native()).toStdString();
}

// The default name has no folder, so "sets/unit.3.txt" gives "unit.3.xml" in the folder the
// command was run in. Only the first file counts, which is why Run refuses several files without
// an output name.
QString OutputPath(const ExportRequest& request) {
  if (!request.output.isEmpty()) return request.output;
  const QString extension = request.format == ExportRequest::Format::kMoodleXml
                                ? QStringLiteral(".xml")
                                : QStringLiteral(".gift.txt");
  return FileNameFromBytes(CommandFilePath(request.files.front()).stem().native()) + extension;
}

// Good for one run: sets_ and result_ are not cleared between runs, and the request and both
// streams are held by reference, so they must outlive it.
class Exporter {
 public:
  Exporter(const ExportRequest& request, QTextStream& out, QTextStream& err)
      : request_(request), out_(out), err_(err) {}

  int Run() {
    if (request_.files.size() > 1 && request_.output.isEmpty()) {
      err_ << Tr(export_words::kNameTheOutput) << '\n';
      return 1;
    }
    std::error_code error;
    home_ = fs::current_path(error);
    for (const QString& file : request_.files) Read(file);
    // A failed Read adds no set, so three files with one bad give 2 against 3. All files are tried
    // first, so each bad one has been reported by now. Past this point sets_[n] belongs to
    // files[n], which the reports below rely on.
    if (sets_.size() != static_cast<std::size_t>(request_.files.size())) {
      err_ << Tr(export_words::kNothingWritten) << '\n';
      return result_;
    }
    const OmissionText describe = [this](const Omission& omission) {
      return Tr(export_words::kLeftOutInFile)
          .arg(omission.question)
          .arg(omission.line)
          .arg(Why(omission.why))
          .toStdString();
    };
    const Export written = request_.format == ExportRequest::Format::kMoodleXml
                               ? MoodleXml(sets_, describe)
                               : Gift(sets_, describe);
    // Converted text that is refused gives 1, whatever was left out of it.
    if (!Write(written.bytes)) return 1;
    for (const Omission& omission : written.omitted) {
      err_ << EscapedName(request_.files[static_cast<qsizetype>(omission.set)]) << ':'
           << omission.line << ": "
           << Escaped(Tr(export_words::kLeftOut).arg(omission.question).arg(Why(omission.why)))
           << '\n';
    }
    std::vector<std::size_t> kept(sets_.size());
    for (std::size_t s = 0; s < sets_.size(); ++s) kept[s] = sets_[s].questions.size();
    // Ten questions with two omissions leave 8. This counts on one omission at most for each
    // question; more could take the unsigned count below zero and wrap it.
    for (const Omission& omission : written.omitted) --kept[omission.set];
    for (std::size_t s = 0; s < sets_.size(); ++s) {
      out_ << NamedText(QString::fromUtf8(export_words::kWritten),
                        request_.files[static_cast<qsizetype>(s)], EscapedName(target_),
                        Tr(export_words::kQuestionsWritten).arg(kept[s]))
           << '\n';
    }
    // result_ is still 0 here, since whatever raises it also keeps a set out of sets_ and ends the
    // run above.
    return written.omitted.empty() ? result_ : 2;
  }

 private:
  void Read(const QString& file) {
    SilentMessageBox box;
    CRendoDoc doc(box);
    LineNumbers lines;
    if (const std::optional<SetProblem> problem = LoadCommandSet(file, doc, &lines)) {
      Fail(problem->line, problem->exitCode);
      return;
    }
    // Checked before the format is looked at, so such a character stops a GIFT export too.
    if (const std::optional<int> line = LineXmlCannotHold(doc, lines)) {
      Fail(EscapedName(file) + QLatin1Char(':') + QString::number(*line) + QStringLiteral(": ") +
               Tr(export_words::kNotXml),
           1);
      return;
    }
    // Media names are taken from the question file's folder, as when it is opened.
    std::error_code error;
    fs::current_path(fs::absolute(CommandFilePath(file), error).parent_path(), error);
    QtMediaFiles media;
    QtPngEncoder png;
    sets_.push_back(ExportSet(doc, lines, media, png, Untitled(file)));
    // Back to the starting folder before the next name is used: after "a/x.txt", a relative
    // "b/y.txt" would otherwise be sought under a/, and the output would land there as well.
    fs::current_path(home_, error);
  }

  bool Write(const std::string& bytes) {
    target_ = OutputPath(request_);
    const std::optional<QString> refusal =
        WriteCommandOutput(target_, request_.files, bytes, request_.force);
    // Refuse gives false, so this is true just when there was no refusal.
    return !refusal || Refuse(*refusal);
  }

  bool Refuse(const QString& message) {
    err_ << QStringLiteral("rendo: ") << EscapedName(message) << '\n';
    return false;
  }

  void Fail(const QString& line, int code) {
    err_ << line << '\n';
    // The highest code stays: 2 followed by 1 still ends as 2.
    result_ = std::max(result_, code);
  }

  const ExportRequest& request_;
  QTextStream& out_;
  QTextStream& err_;
  std::vector<ExportedSet> sets_;
  fs::path home_;  // the folder the command was run in
  QString target_;
  int result_ = 0;
};

}  // namespace

int RunExport(const ExportRequest& request, QTextStream& out, QTextStream& err) {
  const int result = Exporter(request, out, err).Run();
  out.flush();
  err.flush();
  return result;
}
