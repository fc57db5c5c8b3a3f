/*
 * Prints a line of progress for each question set by looking up the identities of its questions in
 * the history. The history is opened once, before any set is read, and one time stamp serves the
 * whole run, so all lines are reckoned from the same moment. Each file gets a document of its own.
 * A bad file is reported and skipped, while a history that cannot be read ends the run.
 */
#include "app/progress_command.h"

#include <QFile>
#include <cmath>
#include <cstring>
#include <memory>

#include "app/check_words.h"
#include "app/progress_words.h"
#include "app/terminal_text.h"
#include "app/worksheet_words.h"
#include "doc/document_manager.h"
#include "doc/file_bytes.h"
#include "doc/rendo_doc.h"
#include "history/answer_recorder.h"
#include "history/history_path.h"
#include "history/local_day.h"
#include "history/set_history.h"
#include "res/qt_translation.h"

using namespace progress_words;

namespace {

QString DateText(const std::optional<int>& day) {
  if (!day) return Tr(kNone);
  const CalendarDate date = DateOfDay(*day);
  // Zeros fill the year to four places and the rest to two: year 2024, month 3, day 5 gives
  // 2024-03-05.
  return Tr(kDate)
      .arg(date.year, 4, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString RateText(const SetProgress& progress) {
  // Without recent answers there is no rate, and the division below would be by zero.
  if (progress.recentAnswers == 0) return Tr(kNone);
  // With 5 right of 8, 62.5 is rounded to 63 and the text is "63% (5/8)".
  const int percent =
      static_cast<int>(std::lround(100.0 * progress.recentFirstTry / progress.recentAnswers));
  return Tr(kRate).arg(percent).arg(progress.recentFirstTry).arg(progress.recentAnswers);
}

}  // namespace

int RunProgress(const QStringList& files, QTextStream& out, QTextStream& err) {
  const std::filesystem::path path = HistoryPath();
  std::unique_ptr<HistoryStore> store;
  if (HistoryStore::OpenForReading(path, store) != HistoryStore::Result::kDone) {
    err << Escaped(Tr(kCannotReadHistory).arg(QFile::decodeName(path.c_str()))) << '\n';
    return 2;
  }
  const std::int64_t now = NowMilliseconds();
  int result = 0;
  for (const QString& file : files) {
    const FileBytes bytes =
        ReadFileBytes(QFile::encodeName(file).toStdString(), kMaxQuestionFileBytes);
    if (bytes.status != FileBytes::Status::kRead) {
      err << Escaped(file) << ": "
          << Tr(check_words::kCannotRead).arg(QString::fromLocal8Bit(std::strerror(bytes.error)))
          << '\n';
      result = 2;
      continue;
    }
    SilentMessageBox box;
    CRendoDoc doc(box);
    Archive archive = Archive::ForLoading(bytes.bytes);
    doc.Serialize(archive);
    // A media prefix still empty after loading is the sign that the file was no question set.
    if (doc.m_strMediaPrefix.empty()) {
      err << Escaped(file) << ": " << Tr(worksheet_words::kNotASet) << '\n';
      // max keeps a 2 left by an earlier file, which a plain 1 would hide.
      result = std::max(result, 1);
      continue;
    }
    const auto summaries = ReadSummaries(store.get(), SetIdentities(doc), now);
    if (!summaries) {
      err << Escaped(Tr(kCannotReadHistory).arg(QFile::decodeName(path.c_str()))) << '\n';
      return 2;
    }
    const SetProgress progress = ProgressOf(*summaries, now);
    out << Escaped(Tr(kLine)
                       .arg(file)
                       .arg(progress.questions)
                       .arg(progress.answered)
                       .arg(progress.dueNow)
                       .arg(DateText(progress.nextDueDay), RateText(progress)))
        << '\n';
  }
  out.flush();
  err.flush();
  return result;
}
