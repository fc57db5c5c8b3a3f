#include "history/history_store.h"

#include <errno.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "history/local_day.h"
#include "history/private_file.h"

namespace fs = std::filesystem;

namespace {

using Result = HistoryStore::Result;

constexpr int kBusyTimeoutMs = 250;  // others' transactions take well under a millisecond

// Each step brings the schema from version i to i + 1.
constexpr const char* kMigrations[] = {
    // 0 -> 1
    "CREATE TABLE answer ("
    "  id INTEGER PRIMARY KEY,"
    "  question INTEGER NOT NULL,"     // QuestionIdentity, as a signed 64-bit integer
    "  answered_at INTEGER NOT NULL,"  // milliseconds since 1970-01-01 UTC
    "  first_try INTEGER NOT NULL,"    // 1 right without a wrong choice, else 0
    "  wrong_choices BLOB NOT NULL,"   // CP932 captions, each ended by a line feed
    "  seconds REAL NOT NULL,"         // from showing to the last blank
    // The question's schedule after this answer: the local day of its latest answer and
    // its FSRS memory, so that what is due is read from one row per question.
    "  day INTEGER NOT NULL,"
    "  stability REAL NOT NULL,"
    "  difficulty REAL NOT NULL);"
    "CREATE INDEX answer_by_question ON answer (question, answered_at, first_try);",
};
// Migrate indexes the array by the version it starts from, so raising kSchemaVersion needs a step
// added here.
static_assert(std::size(kMigrations) == HistoryStore::kSchemaVersion);

Result Classify(int code) {
  // The low byte is SQLite's primary code, with any extended detail above it: 267,
  // SQLITE_CORRUPT_VTAB, becomes 11, SQLITE_CORRUPT.
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return Result::kDone;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // a table or column of ours missing
      return Result::kDamaged;
    default:
      // Busy, full and read-only end up here. The distinction matters to HistoryWriter, which
      // moves a file aside only for kDamaged.
      return Result::kCannotWrite;
  }
}

// SQLite integers are signed, so identities from 2^63 up are stored as negative numbers: 2^64 - 1
// becomes -1. Each bind of an identity must use this same cast, or its rows would not be found.
std::int64_t AsColumn(std::uint64_t question) { return static_cast<std::int64_t>(question); }

// The file made private before SQLite opens it: the journal files take its permissions.
bool MakePrivateHistory(const fs::path& path) {
  if (!MakePrivateFile(path)) return false;
  ::chmod(path.parent_path().c_str(), 0700);
  return true;
}

// Only a regular file is opened: a FIFO or a device in its place would hold the open, or
// the first read, for ever.
bool IsNoRegularFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return fs::exists(status) && !fs::is_regular_file(status);
}

}  // namespace

HistoryStore::~HistoryStore() {
  // sqlite3_close refuses to close a connection that still has statements, so they go first.
  // Finalizing a null pointer does nothing, which covers statements that were never prepared.
  for (sqlite3_stmt* statement : {insert_, select_, forget_, latest_, recent_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close(db_);
}

Result HistoryStore::OpenForWriting(const fs::path& path, std::unique_ptr<HistoryStore>& store) {
  store.reset();
  if (IsNoRegularFile(path)) return Result::kDamaged;
  return Open(path, true, store);
}

Result HistoryStore::OpenForReading(const fs::path& path, std::unique_ptr<HistoryStore>& store) {
  store.reset();
  std::error_code error;
  if (!fs::exists(path, error)) return error ? Result::kCannotWrite : Result::kDone;
  if (IsNoRegularFile(path)) return Result::kDamaged;
  const Result result = Open(path, false, store);
  // On a read-only disk a database in WAL mode cannot be opened as usual, for want of its
  // shared-memory file; nobody can be writing it there, so it is read as unchanging.
  if (result == Result::kDone || ::access(path.parent_path().c_str(), W_OK) == 0 ||
      errno != EROFS) {
    return result;
  }
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return Open(uri + "?immutable=1", false, store);
}

Result HistoryStore::Open(const fs::path& path, bool write, std::unique_ptr<HistoryStore>& store) {
  store.reset();
  std::error_code error;
  if (write && !fs::exists(path, error) && !MakePrivateHistory(path)) return Result::kCannotWrite;
  sqlite3* db = nullptr;
  const int flags = (write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX |
                    SQLITE_OPEN_NOFOLLOW;
  const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<HistoryStore> made(new HistoryStore(db));
  if (opened != SQLITE_OK) return Classify(opened);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Reading a long history through the page cache of the system, not by copies.
  made->Execute("PRAGMA mmap_size=268435456");
  if (write) {
    if (const Result r = made->Execute("PRAGMA journal_mode=WAL"); r != Result::kDone) return r;
    // In WAL mode a commit that is not synced at once survives the program's end, killed
    // or not; only a power loss may take the last answers, never the file.
    if (const Result r = made->Execute("PRAGMA synchronous=NORMAL"); r != Result::kDone) return r;
    // What is forgotten is overwritten, not left in free pages.
    if (const Result r = made->Execute("PRAGMA secure_delete=ON"); r != Result::kDone) return r;
  }
  if (const Result r = made->Migrate(); r != Result::kDone) return r;
  store = std::move(made);
  return Result::kDone;
}

Result HistoryStore::Migrate() {
  const auto version = [this](int& value) {
    // A local statement, so Prepare compiles it afresh on each call, and it must be finalized here
    // rather than in the destructor.
    sqlite3_stmt* statement = nullptr;
    if (const Result r = Prepare(statement, "PRAGMA user_version"); r != Result::kDone) return r;
    const int code = sqlite3_step(statement);
    value = code == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return Classify(code);
  };
  int current = 0;
  if (const Result r = version(current); r != Result::kDone) return r;
  // Tested before any step runs, so tables of a later schema are not altered.
  if (current > kSchemaVersion) return Result::kNewer;
  if (current < 0) return Result::kDamaged;
  if (current == kSchemaVersion) return Result::kDone;
  if (sqlite3_db_readonly(db_, "main") == 1) return Result::kCannotWrite;
  // Another window may be migrating the same file: look again inside the transaction.
  if (const Result r = Execute("BEGIN IMMEDIATE"); r != Result::kDone) return r;
  Result result = version(current);
  // From version 0 this runs kMigrations[0] and leaves current at 1. If another window has
  // finished the work meanwhile, no step runs and the same version is written again.
  for (; result == Result::kDone && current < kSchemaVersion; ++current) {
    result = Execute(kMigrations[current]);
  }
  if (result == Result::kDone) {
    const std::string set = "PRAGMA user_version=" + std::to_string(current);
    result = Execute(set.c_str());
  }
  if (result == Result::kDone) result = Execute("COMMIT");
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
  // rollback's own code is dropped, so that the first failure is the one reported.
  if (result != Result::kDone) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return result;
}

Result HistoryStore::Prepare(sqlite3_stmt*& statement, const char* sql) {
  // The first call compiles; later ones only rewind the statement and clear its bindings, ignoring
  // sql. Each member statement must therefore be passed with the same text every time. A failed
  // compile leaves the pointer null, so the next call tries again.
  if (statement != nullptr) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return Result::kDone;
  }
  const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return Classify(rc);
}

Result HistoryStore::Execute(const char* sql) {
  return Classify(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

Result HistoryStore::Record(const AnswerRecord& answer) {
  // Prepared ahead of BEGIN, so that returning early here leaves no transaction open.
  if (const Result r = Prepare(insert_,
                               "INSERT INTO answer (question, answered_at, first_try, "
                               "wrong_choices, seconds, day, stability, difficulty) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
      r != Result::kDone) {
    return r;
  }
  // The schedule before, read in the same transaction: another window may be answering.
  if (const Result r = Execute("BEGIN IMMEDIATE"); r != Result::kDone) return r;
  const std::optional<Schedule> before = ScheduleOf(answer.question);
  // Stands when the earlier schedule could not be read: nothing is inserted and the transaction is
  // rolled back.
  Result result = Result::kDamaged;
  if (before) {
    const Schedule after = NextSchedule(*before, {LocalDay(answer.answeredAt), answer.firstTry});
    std::string wrong;
    // Picks A and B become "A\nB\n"; no wrong picks give an empty string, bound as a zero-length
    // blob and not as NULL, which the column would refuse.
    for (const std::string& caption : answer.wrongChoices) wrong.append(caption).append("\n");
    sqlite3_bind_int64(insert_, 1, AsColumn(answer.question));
    sqlite3_bind_int64(insert_, 2, answer.answeredAt);
    sqlite3_bind_int(insert_, 3, answer.firstTry ? 1 : 0);
    // Bound as a blob because the captions are CP932, whereas SQLite expects its text to be UTF-8
    // or UTF-16.
    sqlite3_bind_blob64(insert_, 4, wrong.data(), wrong.size(), SQLITE_TRANSIENT);
    sqlite3_bind_double(insert_, 5, answer.seconds);
    sqlite3_bind_int(insert_, 6, after.lastDay);
    sqlite3_bind_double(insert_, 7, after.memory.stability);
    sqlite3_bind_double(insert_, 8, after.memory.difficulty);
    result = Classify(sqlite3_step(insert_));
    // Rewound at once, after its code has been taken, so that no statement is left in the middle
    // of a step at COMMIT.
    sqlite3_reset(insert_);
  }
  if (result == Result::kDone) result = Execute("COMMIT");
  if (result != Result::kDone) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return result;
}

HistoryStore::Kept HistoryStore::LatestSchedule(std::uint64_t question, Schedule& schedule) {
  if (Prepare(latest_,
              // The row recorded last, whatever the clock said: with the clock set back an
              // answer's time is earlier than the one before. Its id is found in the index.
              "SELECT day, stability, difficulty FROM answer WHERE id = "
              "(SELECT max(id) FROM answer WHERE question = ?)") != Result::kDone) {
    return Kept::kUnreadable;
  }
  sqlite3_bind_int64(latest_, 1, AsColumn(question));
  const int code = sqlite3_step(latest_);
  Kept kept = code == SQLITE_DONE ? Kept::kNone : Kept::kUnreadable;
  if (code == SQLITE_ROW) {
    const std::int64_t day = sqlite3_column_int64(latest_, 0);
    schedule.answered = true;
    schedule.lastDay = static_cast<int>(day);
    schedule.memory.stability = sqlite3_column_double(latest_, 1);
    schedule.memory.difficulty = sqlite3_column_double(latest_, 2);
    const bool sound = sqlite3_column_type(latest_, 0) == SQLITE_INTEGER &&
                       day >= LocalDay(INT64_MIN) && day <= LocalDay(INT64_MAX) &&
                       std::isfinite(schedule.memory.stability) &&
                       schedule.memory.stability >= 0.01 && schedule.memory.stability <= 1e7 &&
                       schedule.memory.difficulty >= 1 && schedule.memory.difficulty <= 10;
    kept = sound ? Kept::kSound : Kept::kUnsound;
  }
  sqlite3_reset(latest_);
  return kept;
}

std::optional<Schedule> HistoryStore::ScheduleOf(std::uint64_t question) {
  Schedule schedule;
  switch (LatestSchedule(question, schedule)) {
    case Kept::kUnreadable:
      return std::nullopt;
    case Kept::kNone:
      // Never answered: the empty schedule is a proper starting point, unlike nullopt, which means
      // a failed read.
      return Schedule{};
    case Kept::kSound:
      return schedule;
    case Kept::kUnsound:
      break;
  }
  // A kept schedule that cannot be trusted: worked out again from the answers.
  std::optional<std::vector<TimedAnswer>> answers = Answers(question);
  if (!answers) return std::nullopt;
  LocalDays days;
  // LatestSchedule has already filled this with the rejected values, so the replay has to start
  // from an empty one.
  schedule = Schedule{};
  // Relies on Answers returning the oldest first, because each schedule is built on the one
  // before.
  for (const TimedAnswer& answer : *answers) {
    schedule = NextSchedule(schedule, {days.Day(answer.answeredAt), answer.firstTry});
  }
  return schedule;
}

std::optional<std::vector<QuestionSummary>> HistoryStore::Summaries(
    std::span<const std::uint64_t> questions, std::int64_t sinceMs, std::int64_t untilMs) {
  // One read transaction shows all the questions as of the same moment, even if another window
  // records in between. The span is half open: an answer at exactly untilMs is not counted.
  if (Prepare(recent_,
              "SELECT count(*), total(first_try) FROM answer WHERE question = ? AND "
              "answered_at >= ? AND answered_at < ? AND typeof(answered_at) = 'integer' AND "
              "first_try IN (0, 1)") != Result::kDone ||
      Execute("BEGIN") != Result::kDone) {
    return std::nullopt;
  }
  std::vector<QuestionSummary> summaries;
  for (const std::uint64_t question : questions) {
    std::optional<Schedule> schedule = ScheduleOf(question);
    // Leaves the loop rather than the function, so that the COMMIT below still ends the
    // transaction. The list is then shorter than the questions, which is how failure is
    // recognized.
    if (!schedule) break;
    // Needed from the second question on: SQLite refuses to bind to a statement that has been
    // stepped and not reset.
    sqlite3_reset(recent_);
    sqlite3_bind_int64(recent_, 1, AsColumn(question));
    sqlite3_bind_int64(recent_, 2, sinceMs);
    sqlite3_bind_int64(recent_, 3, untilMs);
    if (sqlite3_step(recent_) != SQLITE_ROW) break;
    // total() yields 0.0 where sum() would yield NULL, so a question with no answers in the span
    // reads as 0 of 0; its result is a double, hence the cast.
    summaries.push_back({*schedule, sqlite3_column_int(recent_, 0),
                         static_cast<int>(sqlite3_column_double(recent_, 1))});
  }
  // The last row leaves the statement active, which would keep its read open past the COMMIT.
  sqlite3_reset(recent_);
  Execute("COMMIT");
  if (summaries.size() != questions.size()) return std::nullopt;
  return summaries;
}

std::optional<std::vector<TimedAnswer>> HistoryStore::Answers(std::uint64_t question) {
  if (Prepare(select_,
              "SELECT answered_at, first_try FROM answer WHERE question = ? "
              "ORDER BY answered_at") != Result::kDone) {
    return std::nullopt;
  }
  sqlite3_bind_int64(select_, 1, AsColumn(question));
  std::vector<TimedAnswer> answers;
  int code;
  while ((code = sqlite3_step(select_)) == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER ||
        sqlite3_column_type(select_, 1) != SQLITE_INTEGER) {
      // Skips just this row; the remaining answers still count.
      continue;
    }
    const std::int64_t firstTry = sqlite3_column_int64(select_, 1);
    if (firstTry != 0 && firstTry != 1) continue;
    answers.push_back({sqlite3_column_int64(select_, 0), firstTry == 1});
  }
  sqlite3_reset(select_);
  // The loop also ends on an error, and a list cut short must not pass for the whole history.
  if (code != SQLITE_DONE) return std::nullopt;
  return answers;
}

// Has the same shape as Summaries: a failed read breaks out, the transaction is ended, and the
// size comparison reports the failure.
std::optional<std::vector<std::vector<TimedAnswer>>> HistoryStore::Answers(
    std::span<const std::uint64_t> questions) {
  if (Execute("BEGIN") != Result::kDone) return std::nullopt;
  std::vector<std::vector<TimedAnswer>> all;
  all.reserve(questions.size());
  for (const std::uint64_t question : questions) {
    std::optional<std::vector<TimedAnswer>> answers = Answers(question);
    if (!answers) break;
    all.push_back(std::move(*answers));
  }
  Execute("COMMIT");
  if (all.size() != questions.size()) return std::nullopt;
  return all;
}

Result HistoryStore::Forget(std::span<const std::uint64_t> questions) {
  if (const Result r = Prepare(forget_, "DELETE FROM answer WHERE question = ?");
      r != Result::kDone) {
    return r;
  }
  if (const Result r = Execute("BEGIN IMMEDIATE"); r != Result::kDone) return r;
  Result result = Result::kDone;
  // An identity that is listed twice or has no rows deletes nothing, which still counts as done.
  for (const std::uint64_t question : questions) {
    sqlite3_bind_int64(forget_, 1, AsColumn(question));
    result = Classify(sqlite3_step(forget_));
    sqlite3_reset(forget_);
    if (result != Result::kDone) break;
  }
  // All the questions are forgotten or none: a failure on one undoes the deletions before it.
  if (result == Result::kDone) result = Execute("COMMIT");
  if (result != Result::kDone) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  // Comes after the COMMIT, because a checkpoint cannot run inside a write transaction of its own
  // connection.
  return EmptyLog();
}

Result HistoryStore::ForgetAll() {
  // A single statement outside BEGIN is its own transaction, so no rollback is needed.
  const Result result = Execute("DELETE FROM answer");
  return result == Result::kDone ? EmptyLog() : result;
}

// The write-ahead log still holds the pages as they were before: emptied, as far as no
// other window is reading them.
Result HistoryStore::EmptyLog() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // The deletion is already committed, so a reader that holds up the checkpoint does not turn it
  // into a failure.
  return Result::kDone;
}
