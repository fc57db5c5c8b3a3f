#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/results_window.h"
#include "doc/document_manager.h"
#include "doc/rendo_doc.h"
#include "history/answer_recorder.h"
#include "history/history_writer.h"
#include "history/set_history.h"

class CRendoView;
class QWidget;

// The learner's history around the drill: what is recorded, the results of a drill that
// is done, review of what is due, and forgetting. The history file is first opened when
// a question is answered or the history is asked for, never at start-up. Answers that
// cannot be written now are tried again on a timer while the window is open, and once
// more when it closes.
class LearnerHistory : private AnswerSink {
 public:
  enum class ForgetChoice { kCancel, kSet, kAll };
  using Status = std::function<void(const QString&)>;

  LearnerHistory(CRendoDoc& document, DocumentManager& documents, QWidget* window, Status status);
  ~LearnerHistory() override;

  AnswerListener& Listener() { return recorder_; }
  void SetView(CRendoView* view) { view_ = view; }

  void SetRecording(bool on);
  bool Recording() const { return recording_; }

  // File > 復習: the open set's questions that are due today, alone; with no set open, those
  // of the set just completed, opened again.
  void Review();
  // File > 学習記録を消去…, after asking.
  void Forget();
  // What the forget dialog answers; tests tell it.
  void SetAskForget(std::function<ForgetChoice()> ask) { askForget_ = std::move(ask); }
  // The results of the last drill completed, while its window is open.
  ResultsWindow* Results() const { return results_; }
  // Whether a drill was completed, so that its results can be shown again.
  bool HasResults() const { return !completedRound_.empty(); }
  // Told when a drill is completed and its results come to exist.
  void SetOnResults(std::function<void()> results) { onResults_ = std::move(results); }
  // The results of the last drill completed, in a window of their own.
  void ShowResults();
  // The results window's repeat: the questions missed in that drill, alone.
  void DrillMissed();
  // At the program's end: writes what is held, waiting a little for a lock or for room;
  // the number of answers that are lost all the same.
  std::size_t WriteHeldAtQuit();
  // What tries the held answers again; tests shorten it.
  QTimer& RetryTimer() { return retry_; }

 private:
  void Record(const AnswerRecord& answer) override;
  void RetryHeld();
  void DrillCompleted();
  bool SetOpen() const;
  // Reads from the open file, or else from the file as it stands if there is one; nothing
  // when it cannot be read.
  template <typename Read>
  auto WithHistory(const Read& read) -> decltype(read(nullptr));
  HistoryWriter& Writer();
  void Notice(HistoryWriter::Notice notice, const std::filesystem::path& aside);
  // Drills only the open set's questions with keep; false when none is kept.
  bool DrillOnly(const std::vector<bool>& keep);

  CRendoDoc& document_;
  DocumentManager& documents_;
  QWidget* window_;
  Status status_;
  CRendoView* view_ = nullptr;
  AnswerRecorder recorder_;
  std::unique_ptr<HistoryWriter> writer_;
  QTimer retry_;
  bool recording_ = true;
  std::function<ForgetChoice()> askForget_;
  QPointer<ResultsWindow> results_;
  std::filesystem::path completedSet_;  // the file of the drill just completed
  std::vector<RoundAnswer> completedRound_;
  std::vector<std::uint64_t> completedQuestions_;  // that set's, when it was completed
  std::vector<std::uint64_t> missed_;
  std::function<void()> onResults_;
};
