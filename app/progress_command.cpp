/*
 * Prints a line of learning progress for each question set that loads. The history is opened once,
 * for reading, before any set is loaded. Each set is then turned into question identities, which
 * select the stored summaries that the figures are computed from. A set that fails to load is
 * reported and passed over, while an unreadable history ends the run.
 */
#include "app/progress_command.h"

#include <cmath>
#include <memory>
#include <optional>

#include "app/command_file.h"
#include "app/progress_words.h"
#include "doc/rendo_doc.h"
#include "history/answer_recorder.h"
#include "history/history_path.h"
#include "history/local_day.h"
#include "history/set_history.h"
#include "res/qt_translation.h"
#include "text/qt_file_name.h"

using namespace progress_words;

namespace {

// Month and day are padded to two digits and the year to four, so 5 March 2024 fills in "2024",
// "03" and "05".
QString DateText(const std::optional<int>& day) {
  if (!day) return Tr(kNone);
  const CalendarDate date = DateOfDay(*day);
  return Tr(kDate)
      .arg(date.year, 4, 10, QLatin1Char('0'))
      .arg(date.month, 2, 10, QLatin1Char('0'))
      .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString RateText(const SetProgress& progress) {
  // Without recent answers there is no rate to give, and the division below would have a zero
  // divisor.
  if (progress.recentAnswers == 0) return Tr(kNone);
  // The 100.0 keeps the division in floating point: 2 of 3 gives 66.67, rounded to 67.
  const int percent =
      static_cast<int>(std::lround(100.0 * progress.recentFirstTry / progress.recentAnswers));
  return Tr(kRate).arg(QString::number(percent), QString::number(progress.recentFirstTry),
                       QString::number(progress.recentAnswers));
}

QString CannotReadHistory(const std::filesystem::path& path) {
  return NamedText(Tr(kCannotReadHistory), FileNameFromBytes(path.native()));
}

}  // namespace

int RunProgress(const QStringList& files, QTextStream& out, QTextStream& err) {
  const std::filesystem::path path = HistoryPath();
  std::unique_ptr<HistoryStore> store;
  if (HistoryStore::OpenForReading(path, store) != HistoryStore::Result::kDone) {
    err << CannotReadHistory(path) << '\n';
    return 2;
  }
  // Taken once, so that all sets are measured against the same moment.
  const std::int64_t now = NowMilliseconds();
  int result = 0;
  for (const QString& file : files) {
    SilentMessageBox box;
    CRendoDoc doc(box);
    if (const std::optional<SetProblem> problem = LoadCommandSet(file, doc)) {
      err << problem->line << '\n';
      // The highest exit code is kept, so a later set that loads doesn't hide an earlier failure.
      result = std::max(result, problem->exitCode);
      continue;
    }
    const std::vector<std::uint64_t> questions = SetIdentities(doc);
    const auto summaries = ReadSummaries(store.get(), questions, now);
    if (!summaries) {
      err << CannotReadHistory(path) << '\n';
      return 2;
    }
    const SetProgress progress = ProgressOf(questions, *summaries, now);
    out << NamedText(Tr(kLine), file, QString::number(progress.questions),
                     QString::number(progress.answered), QString::number(progress.dueNow),
                     DateText(progress.nextDueDay), RateText(progress))
        << '\n';
  }
  out.flush();
  err.flush();
  return result;
}
