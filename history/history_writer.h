#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "history/history_store.h"

// Where answers go as they are given.
class AnswerSink {
 public:
  virtual ~AnswerSink() = default;
  virtual void Record(const AnswerRecord& answer) = 0;
};

// Writes each answer to the history file as it comes, opening the file with the first
// one. What cannot be written now (a read-only or full folder, a lock held by another
// program) is held and written with the next answer, or when asked to try again; the
// learner is told once that it cannot be saved, and again once it is. A damaged file is
// moved aside under its name and ".broken-DATE", and a new one started.
class HistoryWriter : public AnswerSink {
 public:
  enum class Notice { kCannotSave, kSaved, kMovedAside };
  // The notice, and for kMovedAside the name the damaged file now has.
  using Notify = std::function<void(Notice, const std::filesystem::path&)>;

  HistoryWriter(std::filesystem::path path, Notify notify);

  void Record(const AnswerRecord& answer) override;
  // Tries the held answers again; true when none is held any more.
  bool WriteHeld();
  // Tries them again until they are written or the time is up, as at the program's end.
  bool WriteHeldWithin(std::chrono::milliseconds bound);
  bool Forget(std::span<const std::uint64_t> questions);
  bool ForgetAll();
  // The open file, opened for writing when it is not; nothing when that cannot be done.
  HistoryStore* Store();
  std::size_t Unsaved() const { return unsaved_.size(); }

 private:
  // Runs an operation on the store, moving a damaged file aside once and trying again.
  HistoryStore::Result WithStore(const std::function<HistoryStore::Result(HistoryStore&)>& run);
  void MoveAside();
  void Report(HistoryStore::Result result);

  std::filesystem::path path_;
  Notify notify_;
  std::unique_ptr<HistoryStore> store_;
  std::deque<AnswerRecord> unsaved_;
  bool told_ = false;
};
