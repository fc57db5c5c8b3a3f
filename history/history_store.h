#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/review_schedule.h"

struct sqlite3;
struct sqlite3_stmt;

// One question answered, as it is kept.
struct AnswerRecord {
  std::uint64_t question = 0;             // QuestionIdentity
  std::int64_t answeredAt = 0;            // milliseconds since 1970-01-01 UTC
  bool firstTry = false;                  // right without a wrong choice
  std::vector<std::string> wrongChoices;  // the captions picked wrongly, CP932
  double seconds = 0;                     // from showing the question to its last blank
};

// What the scheduler and the chart read back of an answer.
struct TimedAnswer {
  std::int64_t answeredAt = 0;
  bool firstTry = false;
};

// Where a question stands, and how it did in a recent span of time.
struct QuestionSummary {
  Schedule schedule;
  int recentAnswers = 0;
  int recentFirstTry = 0;
};

// The learner's history in an SQLite database: WAL, so that two windows both write and a
// reader never waits; a busy timeout for the moment another writer holds it; one
// transaction per answer, so that a kill loses at most the question in hand. Statements
// are prepared once with bound parameters. The schema carries its version in
// PRAGMA user_version, and a file of an older version is brought up to date on opening.
class HistoryStore {
 public:
  enum class Result {
    kDone,
    kCannotWrite,  // read-only or full folder, locked by another program: try again later
    kDamaged,      // not a database of ours, corrupt, or no regular file: move it aside
    kNewer,        // written by a later rendo: left alone
  };
  static constexpr int kSchemaVersion = 1;

  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // For recording: makes the folder and the file when they are missing.
  static Result OpenForWriting(const std::filesystem::path& path,
                               std::unique_ptr<HistoryStore>& store);
  // For reading: no file is created; nothing when the file is not there.
  static Result OpenForReading(const std::filesystem::path& path,
                               std::unique_ptr<HistoryStore>& store);

  // Keeps the answer with the question's schedule after it, so that what is due is read
  // from one row per question rather than worked out from every answer.
  Result Record(const AnswerRecord& answer);
  // A question's answers, oldest first; rows that do not read as an answer (a hand-edited
  // file) are passed over. Nothing when the file cannot be read.
  std::optional<std::vector<TimedAnswer>> Answers(std::uint64_t question);
  // The answers of each question, read in one transaction: one look at the file.
  std::optional<std::vector<std::vector<TimedAnswer>>> Answers(
      std::span<const std::uint64_t> questions);
  // Each question's schedule and its answers in [sinceMs, untilMs). A schedule row that
  // does not read as one (a hand-edited file) is worked out again from the answers.
  std::optional<std::vector<QuestionSummary>> Summaries(std::span<const std::uint64_t> questions,
                                                        std::int64_t sinceMs, std::int64_t untilMs);
  Result Forget(std::span<const std::uint64_t> questions);
  Result ForgetAll();

 private:
  explicit HistoryStore(sqlite3* db) : db_(db) {}
  static Result Open(const std::filesystem::path& path, bool write,
                     std::unique_ptr<HistoryStore>& store);
  Result Migrate();
  Result Prepare(sqlite3_stmt*& statement, const char* sql);
  Result Execute(const char* sql);
  Result EmptyLog();
  enum class Kept { kNone, kSound, kUnsound, kUnreadable };
  // The schedule kept with the question's answer recorded last.
  Kept LatestSchedule(std::uint64_t question, Schedule& schedule);
  // Nothing when the file cannot be read.
  std::optional<Schedule> ScheduleOf(std::uint64_t question);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* forget_ = nullptr;
  sqlite3_stmt* latest_ = nullptr;
  sqlite3_stmt* recent_ = nullptr;
};
