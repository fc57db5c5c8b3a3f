#include "app/learner_history.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/results_window.h"
#include "history/drill_selection.h"
#include "history/history_path.h"
#include "history/local_day.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "view/rendo_view.h"

using namespace ui_words;

namespace {

constexpr int kChartDays = 30;
// Held answers are tried again this often: each try may wait a moment for a lock.
constexpr std::chrono::seconds kRetryInterval{5};
// How long the end of the program waits for a lock to go or for room on the disk.
constexpr std::chrono::seconds kQuitWait{3};

LearnerHistory::ForgetChoice AskWithABox(QWidget* window) {
  QMessageBox box(QMessageBox::Warning, Tr(kAppName), Tr(kForgetQuestion), QMessageBox::NoButton,
                  window);
  QPushButton* set = box.addButton(Tr(kForgetSet), QMessageBox::DestructiveRole);
  QPushButton* all = box.addButton(Tr(kForgetAll), QMessageBox::DestructiveRole);
  // Cancel is the default button, so pressing Enter at once deletes nothing. Any outcome other
  // than the two delete buttons also counts as cancelling.
  box.setDefaultButton(box.addButton(Tr(kCancel), QMessageBox::RejectRole));
  box.exec();
  if (box.clickedButton() == set) return LearnerHistory::ForgetChoice::kSet;
  if (box.clickedButton() == all) return LearnerHistory::ForgetChoice::kAll;
  return LearnerHistory::ForgetChoice::kCancel;
}

}  // namespace

LearnerHistory::LearnerHistory(CRendoDoc& document, DocumentManager& documents, QWidget* window,
                               Status status)
    : document_(document),
      documents_(documents),
      window_(window),
      status_(std::move(status)),
      recorder_(document, NowMilliseconds),
      askForget_([window] { return AskWithABox(window); }) {
  recorder_.SetOnCompleted([this] { DrillCompleted(); });
  retry_.setInterval(kRetryInterval);
  QObject::connect(&retry_, &QTimer::timeout, [this] { RetryHeld(); });
}

LearnerHistory::~LearnerHistory() = default;

// The writer is made on first use and then kept, even after recording is switched off, so Forget
// and later recording share it.
HistoryWriter& LearnerHistory::Writer() {
  if (!writer_) {
    writer_ = std::make_unique<HistoryWriter>(
        HistoryPath(), [this](HistoryWriter::Notice notice, const std::filesystem::path& aside) {
          Notice(notice, aside);
        });
  }
  return *writer_;
}

void LearnerHistory::SetRecording(bool on) {
  recording_ = on;
  // The writer opens its file with the first answer, so that nothing is opened here.
  recorder_.SetSink(on ? this : nullptr);
}

void LearnerHistory::Record(const AnswerRecord& answer) {
  Writer().Record(answer);
  if (Writer().Unsaved() > 0 && !retry_.isActive()) retry_.start();
}

// Held answers are written even when recording was turned off since: they were given
// while it was on.
void LearnerHistory::RetryHeld() {
  if (!writer_ || writer_->WriteHeld()) retry_.stop();
}

std::size_t LearnerHistory::WriteHeldAtQuit() {
  retry_.stop();
  if (!writer_ || writer_->WriteHeldWithin(kQuitWait)) return 0;
  return writer_->Unsaved();
}

void LearnerHistory::Notice(HistoryWriter::Notice notice, const std::filesystem::path& aside) {
  if (notice == HistoryWriter::Notice::kCannotSave) {
    status_(Tr(kCannotSaveHistory));
  } else if (notice == HistoryWriter::Notice::kSaved) {
    status_(Tr(kHistorySaved));
  } else {
    status_(Tr(kHistoryMovedAside).arg(QFile::decodeName(aside.filename().c_str())));
  }
}

// The reader must return an optional, since an empty one reports that no history could be read. It
// must not keep the store pointer: a store opened here for reading is gone when this function
// returns.
template <typename Read>
auto LearnerHistory::WithHistory(const Read& read) -> decltype(read(nullptr)) {
  if (recording_) {
    if (HistoryStore* store = Writer().Store()) return read(store);
  }
  // Not recording, or the file cannot be written now: read it as it stands.
  std::unique_ptr<HistoryStore> store;
  if (HistoryStore::OpenForReading(HistoryPath(), store) != HistoryStore::Result::kDone) {
    return std::nullopt;
  }
  return read(store.get());
}

bool LearnerHistory::SetOpen() const {
  return !document_.m_strMediaPrefix.empty() && document_.m_nCount > 0;
}

void LearnerHistory::Review() {
  const bool open = SetOpen();
  if (!open && completedSet_.empty()) {
    status_(Tr(kNoSetToReview));
    return;
  }
  const std::int64_t now = NowMilliseconds();
  const std::vector<std::uint64_t> questions =
      open ? SetIdentities(document_) : completedQuestions_;
  const auto summaries =
      WithHistory([&](HistoryStore* store) { return ReadSummaries(store, questions, now); });
  if (!summaries) {
    status_(Tr(kCannotReadHistory));
    return;
  }
  const std::vector<bool> due = DueQuestions(*summaries, now);
  const int count = static_cast<int>(std::count(due.begin(), due.end(), true));
  if (count == 0) {
    const CalendarDate next =
        DateOfDay(ProgressOf(questions, *summaries, now).nextDueDay.value_or(0));
    status_(Tr(kNothingDue).arg(next.month).arg(next.day));
    return;
  }
  if (!open) {
    // The file may have changed since: what is due is read again from the set as it opens.
    if (documents_.OpenDocumentFile(completedSet_) && SetOpen()) Review();
    return;
  }
  status_(Tr(kReviewCount).arg(count));  // said before the first question
  DrillOnly(due);
}

// Takes one flag per question, in the document's order. With no view or no flag set it returns
// before touching the document, so the pending questions are never reduced to none.
bool LearnerHistory::DrillOnly(const std::vector<bool>& keep) {
  if (view_ == nullptr || std::none_of(keep.begin(), keep.end(), [](bool k) { return k; })) {
    return false;
  }
  KeepPendingOnly(document_, keep);
  view_->DrillPending();
  return true;
}

void LearnerHistory::Forget() {
  const ForgetChoice choice = askForget_();
  if (choice == ForgetChoice::kCancel) return;
  bool done = true;
  std::error_code error;
  if (!recording_ && !std::filesystem::exists(HistoryPath(), error)) {
    // Nothing kept, and no file is made while recording is off.
  } else if (choice == ForgetChoice::kAll) {
    done = Writer().ForgetAll();
  } else {
    // Only the questions of the open document are forgotten; other sets keep their history.
    done = Writer().Forget(SetIdentities(document_));
  }
  if (done) status_(Tr(kForgotten));
}

void LearnerHistory::DrillCompleted() {
  completedSet_ = document_.GetPathName();
  completedRound_ = recorder_.Round();
  completedQuestions_ = recorder_.SetQuestions();
  missed_.clear();
  for (const RoundAnswer& answer : completedRound_) {
    if (!answer.firstTry) missed_.push_back(answer.identity);
  }
  if (onResults_) onResults_();
  // After the form is emptied and the completion message is gone.
  QTimer::singleShot(0, window_, [this] { ShowResults(); });
}

void LearnerHistory::ShowResults() {
  const std::optional<SetHistory> history = WithHistory(
      [this](HistoryStore* store) { return ReadSetHistory(store, completedQuestions_); });
  const std::vector<DayRate> rates =
      history ? RatesByDay(*history, NowMilliseconds(), kChartDays) : std::vector<DayRate>{};
  if (results_) results_->close();
  results_ = new ResultsWindow(completedRound_, rates, window_);
  results_->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(results_, &ResultsWindow::DrillMissedAsked, [this] { DrillMissed(); });
  results_->show();
}

void LearnerHistory::DrillMissed() {
  if (results_) results_->close();
  if (missed_.empty() || completedSet_.empty()) return;
  // A copy, so that the comparison below is unaffected if missed_ changes while the document is
  // being opened.
  const std::vector<std::uint64_t> missed = missed_;
  if (!documents_.OpenDocumentFile(completedSet_)) return;
  std::vector<bool> keep;
  // The identities are taken afresh from the reopened set. With 7 and 9 missed, a set of 5, 7, 8,
  // 9 gives false, true, false, true; if none is found any more, DrillOnly does nothing.
  for (const std::uint64_t identity : SetIdentities(document_)) {
    keep.push_back(std::find(missed.begin(), missed.end(), identity) != missed.end());
  }
  DrillOnly(keep);
}
