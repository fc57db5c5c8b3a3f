/*
 * Queues answers in memory and drains them, oldest first, into the store. Writing, forgetting and
 * handing out the store all pass through WithStore, which opens the file on demand; the outcome of
 * writing or forgetting then goes to Report, which decides on a notice.
 */
#include "history/history_writer.h"

#include <cstdio>
#include <system_error>
#include <thread>

#include "history/local_day.h"

namespace fs = std::filesystem;
using Result = HistoryStore::Result;

HistoryWriter::HistoryWriter(fs::path path, Notify notify)
    : path_(std::move(path)), notify_(std::move(notify)) {}

void HistoryWriter::Record(const AnswerRecord& answer) {
  unsaved_.push_back(answer);
  WriteHeld();
}

bool HistoryWriter::WriteHeld() {
  if (unsaved_.empty()) return true;
  const Result result = WithStore([this](HistoryStore& store) {
    while (!unsaved_.empty()) {
      if (const Result r = store.Record(unsaved_.front()); r != Result::kDone) return r;
      // An answer leaves the queue only once stored: a failure at the third of five leaves three
      // held, in order, and a second run by WithStore resumes there.
      unsaved_.pop_front();
    }
    return Result::kDone;
  });
  Report(result);
  return unsaved_.empty();
}

// Tries at least once, even with a zero bound; the time is checked only between tries, so the last
// one may end after it.
bool HistoryWriter::WriteHeldWithin(std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!WriteHeld()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

bool HistoryWriter::Forget(std::span<const std::uint64_t> questions) {
  const Result result =
      WithStore([questions](HistoryStore& store) { return store.Forget(questions); });
  Report(result);
  return result == Result::kDone;
}

bool HistoryWriter::ForgetAll() {
  // Cleared first, or a later WriteHeld would bring held answers back after the deletion.
  unsaved_.clear();
  const Result result = WithStore([](HistoryStore& store) { return store.ForgetAll(); });
  Report(result);
  return result == Result::kDone;
}

HistoryStore* HistoryWriter::Store() {
  WithStore([](HistoryStore&) { return Result::kDone; });
  // Still owned here: the pointer dangles once a later operation fails and resets store_.
  return store_.get();
}

Result HistoryWriter::WithStore(const std::function<Result(HistoryStore&)>& run) {
  Result result = Result::kDone;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!store_) result = HistoryStore::OpenForWriting(path_, store_);
    if (store_) result = run(*store_);
    // Only damage earns a second attempt; any other failure would meet the same file again.
    if (result != Result::kDamaged || attempt == 1) break;
    MoveAside();
  }
  // A store that failed is opened afresh next time: the folder may be writable again.
  if (result != Result::kDone) store_.reset();
  return result;
}

void HistoryWriter::MoveAside() {
  store_.reset();
  const CalendarDate date = DateOfDay(LocalDay(NowMilliseconds()));
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".broken-%04d-%02d-%02d", date.year, date.month, date.day);
  fs::path aside = path_.string() + stamp;
  std::error_code error;
  // A second damaged file on the same day gets "-2" after the date, so the earlier one is not
  // overwritten.
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = path_.string() + stamp + "-" + std::to_string(n);
  }
  fs::rename(path_, aside, error);
  if (error) return;
  // The log and index of the damaged file go with it, so that the new file starts clean.
  for (const char* part : {"-wal", "-shm"}) {
    fs::rename(path_.string() + part, aside.string() + part, error);
  }
  if (notify_) notify_(Notice::kMovedAside, aside);
}

// told_ marks a run of failures: the first gives kCannotSave, the rest are silent, and the next
// success gives kSaved.
void HistoryWriter::Report(Result result) {
  if (result == Result::kDone) {
    if (told_ && notify_) notify_(Notice::kSaved, {});
    told_ = false;
    return;
  }
  if (told_) return;
  told_ = true;
  if (notify_) notify_(Notice::kCannotSave, {});
}
