#include "history/history_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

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
    "  seconds REAL NOT NULL);"        // from showing to the last blank
    "CREATE INDEX answer_by_question ON answer (question, answered_at);",
};
static_assert(std::size(kMigrations) == HistoryStore::kSchemaVersion);

Result Classify(int code) {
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
      return Result::kCannotWrite;
  }
}

std::int64_t AsColumn(std::uint64_t question) { return static_cast<std::int64_t>(question); }

// The file made private before SQLite opens it: the journal files take its permissions.
bool MakePrivateFile(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return false;
  ::chmod(path.parent_path().c_str(), 0700);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

HistoryStore::~HistoryStore() {
  for (sqlite3_stmt* statement : {insert_, select_, forget_}) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

Result HistoryStore::OpenForWriting(const fs::path& path, std::unique_ptr<HistoryStore>& store) {
  return Open(path, true, store);
}

Result HistoryStore::OpenForReading(const fs::path& path, std::unique_ptr<HistoryStore>& store) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    store.reset();
    return error ? Result::kCannotWrite : Result::kDone;
  }
  return Open(path, false, store);
}

Result HistoryStore::Open(const fs::path& path, bool write, std::unique_ptr<HistoryStore>& store) {
  store.reset();
  std::error_code error;
  if (write && !fs::exists(path, error) && !MakePrivateFile(path)) return Result::kCannotWrite;
  sqlite3* db = nullptr;
  const int flags = (write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX |
                    SQLITE_OPEN_NOFOLLOW;
  const int opened = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  std::unique_ptr<HistoryStore> made(new HistoryStore(db));
  if (opened != SQLITE_OK) return Classify(opened);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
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
    sqlite3_stmt* statement = nullptr;
    if (const Result r = Prepare(statement, "PRAGMA user_version"); r != Result::kDone) return r;
    const int code = sqlite3_step(statement);
    value = code == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return Classify(code);
  };
  int current = 0;
  if (const Result r = version(current); r != Result::kDone) return r;
  if (current > kSchemaVersion) return Result::kNewer;
  if (current < 0) return Result::kDamaged;
  if (current == kSchemaVersion) return Result::kDone;
  if (sqlite3_db_readonly(db_, "main") == 1) return Result::kCannotWrite;
  // Another window may be migrating the same file: look again inside the transaction.
  if (const Result r = Execute("BEGIN IMMEDIATE"); r != Result::kDone) return r;
  Result result = version(current);
  for (; result == Result::kDone && current < kSchemaVersion; ++current) {
    result = Execute(kMigrations[current]);
  }
  if (result == Result::kDone) {
    const std::string set = "PRAGMA user_version=" + std::to_string(current);
    result = Execute(set.c_str());
  }
  if (result == Result::kDone) result = Execute("COMMIT");
  if (result != Result::kDone) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return result;
}

Result HistoryStore::Prepare(sqlite3_stmt*& statement, const char* sql) {
  if (statement != nullptr) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return Result::kDone;
  }
  return Classify(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
}

Result HistoryStore::Execute(const char* sql) {
  return Classify(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

Result HistoryStore::Record(const AnswerRecord& answer) {
  if (const Result r = Prepare(insert_,
                               "INSERT INTO answer (question, answered_at, first_try, "
                               "wrong_choices, seconds) VALUES (?, ?, ?, ?, ?)");
      r != Result::kDone) {
    return r;
  }
  std::string wrong;
  for (const std::string& caption : answer.wrongChoices) wrong.append(caption).append("\n");
  sqlite3_bind_int64(insert_, 1, AsColumn(answer.question));
  sqlite3_bind_int64(insert_, 2, answer.answeredAt);
  sqlite3_bind_int(insert_, 3, answer.firstTry ? 1 : 0);
  sqlite3_bind_blob64(insert_, 4, wrong.data(), wrong.size(), SQLITE_TRANSIENT);
  sqlite3_bind_double(insert_, 5, answer.seconds);
  const Result result = Classify(sqlite3_step(insert_));
  sqlite3_reset(insert_);
  return result;
}

std::optional<std::vector<TimedAnswer>> HistoryStore::Answers(std::uint64_t question) {
  if (Prepare(select_,
              "SELECT answered_at, first_try FROM answer WHERE question = ? "
              "ORDER BY answered_at, id") != Result::kDone) {
    return std::nullopt;
  }
  sqlite3_bind_int64(select_, 1, AsColumn(question));
  std::vector<TimedAnswer> answers;
  int code;
  while ((code = sqlite3_step(select_)) == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) != SQLITE_INTEGER ||
        sqlite3_column_type(select_, 1) != SQLITE_INTEGER) {
      continue;
    }
    const std::int64_t firstTry = sqlite3_column_int64(select_, 1);
    if (firstTry != 0 && firstTry != 1) continue;
    answers.push_back({sqlite3_column_int64(select_, 0), firstTry == 1});
  }
  sqlite3_reset(select_);
  if (code != SQLITE_DONE) return std::nullopt;
  return answers;
}

Result HistoryStore::Forget(std::span<const std::uint64_t> questions) {
  if (const Result r = Prepare(forget_, "DELETE FROM answer WHERE question = ?");
      r != Result::kDone) {
    return r;
  }
  if (const Result r = Execute("BEGIN IMMEDIATE"); r != Result::kDone) return r;
  Result result = Result::kDone;
  for (const std::uint64_t question : questions) {
    sqlite3_bind_int64(forget_, 1, AsColumn(question));
    result = Classify(sqlite3_step(forget_));
    sqlite3_reset(forget_);
    if (result != Result::kDone) break;
  }
  if (result == Result::kDone) result = Execute("COMMIT");
  if (result != Result::kDone) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  }
  return EmptyLog();
}

Result HistoryStore::ForgetAll() {
  const Result result = Execute("DELETE FROM answer");
  return result == Result::kDone ? EmptyLog() : result;
}

// The write-ahead log still holds the pages as they were before: emptied, as far as no
// other window is reading them.
Result HistoryStore::EmptyLog() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  return Result::kDone;
}
