/*
 * Exercises HistoryStore and HistoryWriter against real SQLite files in a temporary folder. The
 * tests drive the store directly, or through a writer whose notices the fixture collects, then
 * look at the same file over a separate RawDatabase connection. That second connection also stages
 * the faults: rows edited by hand, a later version number, a write lock held open until it
 * commits. What goes in through Record comes back through Answers, ReadSummaries and
 * ReadSetHistory, and ProgressOf and RatesByDay turn it into counts. The mounted tests at the end
 * put a tmpfs over the data folder and are skipped without root.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "folder_snapshot.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "history/local_day.h"
#include "history/private_file.h"
#include "history/review_schedule.h"
#include "history/set_history.h"
#include "history_db.h"
#include "time_zone.h"
#include "watched_fifo.h"

namespace fs = std::filesystem;
using Result = HistoryStore::Result;

namespace {

// Builds an answer whose time and result matter to a test; the rest is fixed. Only a miss carries
// wrong choices, so a right answer is stored with none.
AnswerRecord Answer(std::uint64_t question, std::int64_t at, bool firstTry = true) {
  AnswerRecord answer;
  answer.question = question;
  answer.answeredAt = at;
  answer.firstTry = firstTry;
  // Raw Shift-JIS bytes, not UTF-8, so a test can see that the choices reach the file byte for
  // byte.
  if (!firstTry) answer.wrongChoices = {"\x83\x79\x83\x93", "y"};  // ペン
  answer.seconds = 2.5;
  return answer;
}

class HistoryStoreTest : public testing::Test {
 protected:
  // None of the three levels below the temporary folder exists at first, so a test that needs
  // something in place before the store opens creates the parent itself.
  fs::path Path() const { return folder.path() / "data" / "rendo" / "history.sqlite"; }
  // The callback writes into the fixture, so notices outlive the writer, and several writers in
  // one test add to the same list. The fixture must outlive the writers it hands out.
  HistoryWriter Writer() {
    return HistoryWriter(Path(), [this](HistoryWriter::Notice notice, const fs::path& aside) {
      notices.push_back(notice);
      // Only a notice with a path changes movedTo, so it holds the latest place a file was moved
      // to and stays empty when none was.
      if (!aside.empty()) movedTo = aside;
    });
  }
  TemporaryFolder folder;
  std::vector<HistoryWriter::Notice> notices;
  fs::path movedTo;
};

TEST_F(HistoryStoreTest, AnswersAreKeptInAPrivateWalFileWithItsVersion) {
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  // Identities use all 64 bits, stored as signed integers.
  const std::uint64_t question = 0xfedcba9876543210ULL;
  // The later answer is recorded first: 2000, then 1000. Reading them back oldest first therefore
  // shows an order by time, not by insertion.
  ASSERT_EQ(store->Record(Answer(question, 2000, false)), Result::kDone);
  ASSERT_EQ(store->Record(Answer(question, 1000)), Result::kDone);
  ASSERT_EQ(store->Record(Answer(7, 1500)), Result::kDone);
  store.reset();

  struct stat info {};
  ASSERT_EQ(::stat(Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  RawDatabase raw(Path());
  // WAL mode is kept in the database file itself, so a new connection that never asked for it
  // still reports it.
  EXPECT_EQ(raw.Value("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.Value("PRAGMA user_version"), "1");
  // Each wrong choice is stored followed by a line feed: 83798393 0A for the first, 79 0A for "y".
  EXPECT_EQ(raw.Value("SELECT hex(wrong_choices) || ' ' || seconds FROM answer WHERE "
                      "first_try = 0"),
            "837983930A790A 2.5");

  ASSERT_EQ(HistoryStore::OpenForReading(Path(), store), Result::kDone);
  // Question 7 has an answer timed between these two, at 1500; a size of two shows that it is not
  // mixed in.
  const auto answers = store->Answers(question);
  ASSERT_TRUE(answers);
  ASSERT_EQ(answers->size(), 2u);  // oldest first
  EXPECT_EQ((*answers)[0].answeredAt, 1000);
  EXPECT_TRUE((*answers)[0].firstTry);
  EXPECT_FALSE((*answers)[1].firstTry);
}

TEST_F(HistoryStoreTest, ReadingCreatesNothing) {
  std::unique_ptr<HistoryStore> store;
  // A missing file is not an error for a reader: the result is kDone and the store stays null, so
  // callers must check the pointer and not only the result.
  EXPECT_EQ(HistoryStore::OpenForReading(Path(), store), Result::kDone);
  EXPECT_EQ(store, nullptr);
  EXPECT_FALSE(fs::exists(Path().parent_path()));
  const std::uint64_t questions[] = {1, 2};
  // A null store is accepted and read as a history without answers. Both questions then count as
  // due, since a question never answered is due at once.
  const auto summaries = ReadSummaries(store.get(), questions, 0);
  ASSERT_TRUE(summaries);
  EXPECT_EQ(ProgressOf(questions, *summaries, 0).dueNow, 2);
}

TEST_F(HistoryStoreTest, AnEmptyDatabaseIsMigratedAndALaterVersionLeftAlone) {
  fs::create_directories(Path().parent_path());
  { RawDatabase(Path()).Run("CREATE TABLE notes (x); INSERT INTO notes VALUES (1);"); }
  std::unique_ptr<HistoryStore> store;
  // The file holds a table but still has user_version 0, so the store adds its own tables beside
  // notes instead of refusing the file or starting a new one.
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  EXPECT_EQ(store->Record(Answer(1, 1)), Result::kDone);
  store.reset();
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM notes"), "1");

  { RawDatabase(Path()).Run("PRAGMA user_version = 7"); }
  // The last connection to a WAL database copies the log into the main file as it closes, so these
  // bytes already include version 7 and can be compared with the file later.
  const std::string before = ReadFile(Path());
  EXPECT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kNewer);
  auto writer = Writer();
  writer.Record(Answer(2, 2));
  // A later version is reported as unable to save, not as damage: moving the file aside would take
  // the history away from the program that wrote it.
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kCannotSave});
  EXPECT_EQ(ReadFile(Path()), before);
  EXPECT_TRUE(movedTo.empty());
}

// A hand-edited file: every row that does not read as an answer is passed over.
TEST_F(HistoryStoreTest, RowsAreReadAsUntrustedInput) {
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  // Opening was only needed to create the schema; the raw connection now replaces the table
  // without the store's connection being open.
  store.reset();
  RawDatabase raw(Path());
  // Both fields are SQL literals pasted into the INSERT below, which is how one table can hold
  // integers, text, NULL, a real and a blob.
  const struct {
    const char* answeredAt;
    const char* firstTry;
  } rows[] = {
      {"86400000", "1"},              // kept
      {"'tomorrow'", "1"},            // text time
      {"NULL", "1"},                  // no time
      {"1.5e12", "1"},                // a real, not an integer
      {"x'00ff'", "0"},               // a blob
      {"172800000", "2"},             // neither right nor wrong
      {"172800000", "'yes'"},         // text result
      {"9223372036854775807", "0"},   // the end of time: kept, and stays in the calendar
      {"-9223372036854775808", "1"},  // the beginning of time
  };
  // The new columns have no type, so SQLite stores each value as it is given. In an INTEGER column
  // the real 1.5e12 would be turned into the integer 1500000000000, and the row would no longer
  // test what it should.
  ASSERT_EQ(raw.Run("PRAGMA ignore_check_constraints = 1; DROP INDEX answer_by_question;"
                    "CREATE TABLE loose AS SELECT * FROM answer; DROP TABLE answer;"
                    "CREATE TABLE answer (id INTEGER PRIMARY KEY, question, answered_at, "
                    "first_try, wrong_choices, seconds, day, stability, difficulty);"),
            "");
  for (const auto& row : rows) {
    // The remaining columns are wrong in all the rows: text for seconds and day, a negative
    // stability and an infinite difficulty. A row is still kept when its time and result read, so
    // these must not cost the answer.
    ASSERT_EQ(raw.Run(std::string("INSERT INTO answer (question, answered_at, first_try, "
                                  "wrong_choices, seconds, day, stability, difficulty) "
                                  "VALUES (5, ") +
                      row.answeredAt + ", " + row.firstTry + ", 'x', 'slow', 'x', -1, 1e999)"),
              "");
  }
  // Text '5' in a column without a type does not equal the integer 5, so this row does not belong
  // to question 5 although its other values are good.
  raw.Run("INSERT INTO answer (question, answered_at, first_try) VALUES ('5', 1, 1)");

  ASSERT_EQ(HistoryStore::OpenForReading(Path(), store), Result::kDone);
  const auto answers = store->Answers(5);
  ASSERT_TRUE(answers);
  // Three of the ten rows are left: the first of the list and the two at the limits of a 64-bit
  // time.
  ASSERT_EQ(answers->size(), 3u);
  EXPECT_EQ((*answers)[0].answeredAt, INT64_MIN);
  EXPECT_EQ((*answers)[1].answeredAt, 86400000);
  EXPECT_EQ((*answers)[2].answeredAt, INT64_MAX);
  const SetHistory history = {*answers};
  // The last entry is the day of the time passed in. Only the answer at 86400000 falls on it; the
  // two extreme times must neither be counted there nor overflow the day arithmetic.
  EXPECT_EQ(RatesByDay(history, 86400000, 30).back().answers, 1);
  // The kept schedule is no schedule: worked out again from the answers that read.
  const std::uint64_t questions[] = {5, 6};
  const auto summaries = ReadSummaries(store.get(), questions, 86400000);
  ASSERT_TRUE(summaries);
  EXPECT_TRUE((*summaries)[0].schedule.answered);
  // The latest answer decides the last review day, even one at the end of time. Question 5 is thus
  // not due, which leaves question 6 as the one due below.
  EXPECT_EQ((*summaries)[0].schedule.lastDay, LocalDay(INT64_MAX));
  EXPECT_EQ((*summaries)[0].recentAnswers, 1);
  const SetProgress progress = ProgressOf(questions, *summaries, 86400000);
  EXPECT_EQ(progress.answered, 1);
  EXPECT_EQ(progress.dueNow, 1);  // question 6, never answered

  // A table without the columns asked for cannot be read, and is not written.
  raw.Run("DROP TABLE answer; CREATE TABLE answer (id INTEGER PRIMARY KEY, question)");
  // The store opened earlier is still in use while its table changes under it. A failed read gives
  // no value, which differs from the empty list of a question without answers.
  EXPECT_FALSE(store->Answers(5));
  EXPECT_FALSE(ReadSummaries(store.get(), questions, 0));
}

// Noon on the learner's clock of a day.
std::int64_t NoonOf(int day) { return LocalMidnight(day) + 12 * 3600000; }

// Stability and difficulty are compared to within a few units in the last place, so both sides
// must come from the same steps. Failures are reported at these lines, so a caller in a loop needs
// a trace to tell its rounds apart.
void ExpectSameSchedule(const Schedule& kept, const Schedule& expected) {
  EXPECT_EQ(kept.answered, expected.answered);
  EXPECT_EQ(kept.lastDay, expected.lastDay);
  EXPECT_DOUBLE_EQ(kept.memory.stability, expected.memory.stability);
  EXPECT_DOUBLE_EQ(kept.memory.difficulty, expected.memory.difficulty);
}

// What is due is read from the schedule kept with the latest answer: it must be the one
// that all the answers make, not one of an earlier answer.
TEST_F(HistoryStoreTest, TheKeptScheduleIsTheOneAllTheAnswersMake) {
  const int first = DayOf(2024, 5, 1);
  const std::vector<Review> reviews = {{first, true}, {first + 3, true}, {first + 15, false}};
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  for (const Review& review : reviews) {
    // Noon keeps the answer far from midnight, so an hour's change of the clock between these
    // dates cannot move it to another day.
    ASSERT_EQ(store->Record(Answer(5, NoonOf(review.day), review.pass)), Result::kDone);
  }
  const std::uint64_t questions[] = {5};
  const auto summaries = ReadSummaries(store.get(), questions, NoonOf(first + 15));
  ASSERT_TRUE(summaries);
  const auto answers = store->Answers(5);
  ASSERT_TRUE(answers);
  // Rebuilt from the stored times, so the kept schedule is checked twice: against what the file
  // holds and against the reviews as they were given.
  std::vector<Review> rebuilt;
  for (const TimedAnswer& answer : *answers) {
    rebuilt.push_back({LocalDay(answer.answeredAt), answer.firstTry});
  }
  ExpectSameSchedule((*summaries)[0].schedule, ScheduleOf(rebuilt));
  ExpectSameSchedule((*summaries)[0].schedule, ScheduleOf(reviews));
}

// Answers given with the clock set back two days, then put right: each counts as given
// on the last review day, none is lost and the last review day does not move back.
TEST_F(HistoryStoreTest, AnswersWithTheClockSetBackAreTakenAsOfTheLastReviewDay) {
  const int day = DayOf(2024, 5, 10);
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  const std::uint64_t questions[] = {5};
  // Pairs the clock's time at the answer with the review it must count as. The second is given at
  // noon two days early and still counts as a review on day.
  const struct {
    std::int64_t at;
    Review asGiven;
  } answers[] = {{NoonOf(day), {day, true}},
                 {NoonOf(day - 2), {day, true}},
                 {NoonOf(day - 2) + 60000, {day, true}},
                 {NoonOf(day + 1), {day + 1, true}}};
  std::vector<Review> reviews;
  for (const auto& answer : answers) {
    ASSERT_EQ(store->Record(Answer(5, answer.at)), Result::kDone);
    reviews.push_back(answer.asGiven);
    // Read with the same clock that gave the answer, so for the two middle rows the time passed in
    // is itself before the last review day.
    const auto summaries = ReadSummaries(store.get(), questions, answer.at);
    ASSERT_TRUE(summaries);
    SCOPED_TRACE(reviews.size());
    ExpectSameSchedule((*summaries)[0].schedule, ScheduleOf(reviews));
  }
}

// Identical questions share one identity and one history: each answer counts once.
TEST_F(HistoryStoreTest, AnswersOfIdenticalQuestionsCountOnce) {
  const std::int64_t now = NoonOf(DayOf(2024, 5, 10));
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  // A set of five questions: 7 four times over, then 8; 7 missed once at the first try.
  const std::uint64_t questions[] = {7, 7, 7, 7, 8};
  ASSERT_EQ(store->Record(Answer(7, now - 5000, false)), Result::kDone);
  // Four right answers one millisecond apart, all after the miss, so question 7 ends with five
  // answers.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(store->Record(Answer(7, now - 4000 + i)), Result::kDone);
  ASSERT_EQ(store->Record(Answer(8, now - 1000)), Result::kDone);

  const auto summaries = ReadSummaries(store.get(), questions, now);
  ASSERT_TRUE(summaries);
  const SetProgress progress = ProgressOf(questions, *summaries, now);
  EXPECT_EQ(progress.questions, 5);  // as the drill counts them
  EXPECT_EQ(progress.answered, 5);
  EXPECT_EQ(progress.dueNow, 0);
  // Question 7 is listed four times and has five answers. Added up per listed entry that would
  // give 4 * 5 + 1 = 21; counted once per identity it is 5 + 1 = 6.
  EXPECT_EQ(progress.recentAnswers, 6);
  EXPECT_EQ(progress.recentFirstTry, 5);

  const auto history = ReadSetHistory(store.get(), questions);
  ASSERT_TRUE(history);
  const DayRate today = RatesByDay(*history, now, 30).back();
  EXPECT_EQ(today.answers, 6);
  EXPECT_EQ(today.firstTry, 5);
}

// The last 7 days begin at a local midnight that may have another offset from UTC than
// now: an answer in the hour between the two midnights is eight days old.
TEST_F(HistoryStoreTest, TheLastSevenDaysReachBackAcrossAChangeToSummerTime) {
  const InTimeZone zone(kNewYork);
  const std::int64_t now = UtcMs(2024, 3, 12, 16);  // 12:00 EDT; 03-06 began in EST
  std::unique_ptr<HistoryStore> store;
  ASSERT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDone);
  // 04:30 UTC is 23:30 EST on 03-05, outside the window. With the summer offset of now it would
  // read as 00:30 on 03-06 and be counted by mistake.
  ASSERT_EQ(store->Record(Answer(5, UtcMs(2024, 3, 6, 4, 30))), Result::kDone);   // 03-05
  ASSERT_EQ(store->Record(Answer(5, UtcMs(2024, 3, 6, 5, 30))), Result::kDone);   // 03-06
  // Later than now but still on today's date, 23:30 EDT, so it counts: the window ends with the
  // local day, not at the present moment.
  ASSERT_EQ(store->Record(Answer(5, UtcMs(2024, 3, 13, 3, 30))), Result::kDone);  // 03-12
  ASSERT_EQ(store->Record(Answer(5, UtcMs(2024, 3, 13, 4, 30))), Result::kDone);  // 03-13
  const std::uint64_t questions[] = {5};
  const auto summaries = ReadSummaries(store.get(), questions, now);
  ASSERT_TRUE(summaries);
  // The second and third answers count. The first falls before local midnight of 03-06, which is
  // 05:00 UTC, and the fourth after that of 03-13, which is 04:00 UTC.
  EXPECT_EQ((*summaries)[0].recentAnswers, 2);
}

TEST_F(HistoryStoreTest, ADamagedFileIsMovedAsideOnceAndANewOneStarted) {
  fs::create_directories(Path().parent_path());
  // Not a SQLite header, so the file cannot be opened as a database.
  const std::string garbage(8192, '\x5a');
  WriteFile(Path(), garbage);
  auto writer = Writer();
  writer.Record(Answer(1, 1));
  writer.Record(Answer(2, 2));
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kMovedAside});
  ASSERT_FALSE(movedTo.empty());
  EXPECT_EQ(movedTo.parent_path(), Path().parent_path());
  EXPECT_EQ(movedTo.filename().string().rfind("history.sqlite.broken-", 0), 0u);
  EXPECT_EQ(ReadFile(movedTo), garbage);
  // The answer that met the damage is written to the new file too, not only the one after it.
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM answer"), "2");
  EXPECT_EQ(writer.Unsaved(), 0u);

  // Damaged again the same day: a second name beside the first.
  writer = Writer();
  WriteFile(Path(), garbage);
  // The log and its index belong to the database just overwritten; left there, SQLite could take
  // pages from them. Either may be gone already, in which case fs::remove returns false and does
  // not throw.
  fs::remove(Path().string() + "-wal");
  fs::remove(Path().string() + "-shm");
  writer.Record(Answer(3, 3));
  EXPECT_EQ(movedTo.filename().string().substr(movedTo.filename().string().size() - 2), "-2");
}

TEST_F(HistoryStoreTest, ALockHeldElsewhereDelaysTheAnswersButLosesNone) {
  auto writer = Writer();
  writer.Record(Answer(1, 1));
  RawDatabase other(Path());
  // Row 9 is inserted but not committed, so the write lock stays taken until the COMMIT below. In
  // WAL mode others can still read meanwhile.
  ASSERT_EQ(other.Run("BEGIN EXCLUSIVE; INSERT INTO answer (question, answered_at, first_try, "
                      "wrong_choices, seconds, day, stability, difficulty) "
                      "VALUES (9, 9, 1, x'', 1, 0, 3, 5)"),
            "");
  writer.Record(Answer(2, 2));
  writer.Record(Answer(3, 3));
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kCannotSave});  // said once
  EXPECT_EQ(writer.Unsaved(), 2u);
  ASSERT_EQ(other.Run("COMMIT"), "");
  // A new answer also brings out the held ones, and they go first.
  writer.Record(Answer(4, 4));
  EXPECT_EQ(writer.Unsaved(), 0u);
  // The inner ORDER BY makes group_concat follow the order of insertion: 9 took its place before
  // the lock was released, then 2 and 3 in the order given, then 4.
  EXPECT_EQ(
      other.Value("SELECT group_concat(question) FROM (SELECT question FROM answer ORDER BY id)"),
      "1,9,2,3,4");
}

// What is held is written when tried again, without waiting for another answer, and the
// learner is told so; at the end a bounded wait outlasts a lock that goes soon.
TEST_F(HistoryStoreTest, HeldAnswersAreWrittenWhenTriedAgain) {
  using Notice = HistoryWriter::Notice;
  auto writer = Writer();
  writer.Record(Answer(1, 1));
  RawDatabase other(Path());
  // Takes the write lock at once without changing anything, so the answers counted later are the
  // writer's own.
  ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), "");
  writer.Record(Answer(2, 2));
  writer.Record(Answer(3, 3));
  // A failed retry gives no second notice; the learner was told when the first answer was held.
  EXPECT_FALSE(writer.WriteHeld());
  EXPECT_EQ(notices, std::vector{Notice::kCannotSave});
  ASSERT_EQ(other.Run("COMMIT"), "");
  EXPECT_TRUE(writer.WriteHeld());
  EXPECT_EQ(notices, (std::vector{Notice::kCannotSave, Notice::kSaved}));
  EXPECT_EQ(other.Value("SELECT group_concat(question) FROM answer"), "1,2,3");

  ASSERT_EQ(other.Run("BEGIN IMMEDIATE"), "");
  writer.Record(Answer(4, 4));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(writer.WriteHeldWithin(std::chrono::milliseconds(600)));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound shows that the whole wait is used before giving up; the upper one leaves room
  // for a slow machine but not for an unbounded wait.
  EXPECT_GE(waited, std::chrono::milliseconds(600));
  EXPECT_LT(waited, std::chrono::milliseconds(2000));
  // This thread uses the raw connection while the main thread waits in the writer, so the main
  // thread must not touch it before the join.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.Run("COMMIT");
  });
  EXPECT_TRUE(writer.WriteHeldWithin(std::chrono::seconds(5)));
  release.join();
  EXPECT_EQ(writer.Unsaved(), 0u);
  EXPECT_EQ(other.Value("SELECT count(*) FROM answer"), "4");
}

// A FIFO or a folder where the file should be is never opened: it is treated as a damaged
// file, which the writer moves aside.
TEST_F(HistoryStoreTest, NoRegularFileIsOpenedAndIsTakenForADamagedOne) {
  fs::create_directories(Path().parent_path());
  {
    // Opening a FIFO normally waits until its other end is opened, so code that simply opened the
    // path could hang here.
    WatchedFifo fifo(Path());
    std::unique_ptr<HistoryStore> store;
    EXPECT_EQ(HistoryStore::OpenForReading(Path(), store), Result::kDamaged);
    EXPECT_EQ(store, nullptr);
    EXPECT_EQ(HistoryStore::OpenForWriting(Path(), store), Result::kDamaged);
    auto writer = Writer();
    writer.Record(Answer(1, 1));
    EXPECT_FALSE(fifo.Blocked());
  }
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kMovedAside});
  // The FIFO itself was renamed, not read and copied.
  EXPECT_TRUE(fs::is_fifo(movedTo));
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM answer"), "1");

  fs::remove(Path());
  fs::create_directory(Path());
  std::unique_ptr<HistoryStore> store;
  EXPECT_EQ(HistoryStore::OpenForReading(Path(), store), Result::kDamaged);
}

// Whatever the umask, even one that takes the owner's own bits, every folder made is the
// user's alone and so is the file.
TEST_F(HistoryStoreTest, FoldersAndFileArePrivateWhateverTheUmask) {
  // 0277 is the hard case: plain creation would give folders 0700 & ~0277 = 0500, in which an
  // ordinary user could not make the next one, and a file of 0400.
  for (const mode_t mask : {0000, 0022, 0277}) {
    // The mask is printed in decimal, so the folders are data0, data18 and data191; they only need
    // to differ.
    const fs::path top = folder.path() / ("data" + std::to_string(mask));
    const fs::path file = top / "a" / "rendo" / "history.sqlite";
    // The umask belongs to the whole process. It is put back before the checks, and the writer's
    // block ends first so that its closing also happens under the mask.
    const mode_t before = ::umask(mask);
    {
      // A writer works without a callback for its notices.
      HistoryWriter writer(file, nullptr);
      writer.Record(Answer(1, 1));
    }
    ::umask(before);
    for (const fs::path& made : {top, top / "a", top / "a" / "rendo"}) {
      struct stat info {};
      ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
      // 07777 also covers the set-user, set-group and sticky bits, so none of them may be set
      // either.
      EXPECT_EQ(info.st_mode & 07777, 0700u) << made << " umask " << mask;
    }
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "umask " << mask;
    EXPECT_EQ(RawDatabase(file).Value("SELECT count(*) FROM answer"), "1") << mask;
  }
  // A file that is there is left as it is.
  const fs::path kept = folder.path() / "kept.conf";
  WriteFile(kept, "x");
  fs::permissions(kept, fs::perms(0644));
  EXPECT_TRUE(MakePrivateFile(kept));
  EXPECT_EQ(ReadFile(kept), "x");
  EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0644));
  // The parent is a regular file, so nothing can be created under it and the call must say so.
  EXPECT_FALSE(MakePrivateFile(kept / "under"));
}

TEST_F(HistoryStoreTest, TwoWritersOnOneFileBothRecord) {
  auto first = Writer();
  auto second = Writer();
  // The writers take turns, even numbers first and odd ones second. No notice means that neither
  // keeps the write lock between its answers.
  for (int i = 0; i < 20; ++i) (i % 2 == 0 ? first : second).Record(Answer(i, i));
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM answer"), "20");
}

TEST_F(HistoryStoreTest, ForgettingASetLeavesTheOthers) {
  auto writer = Writer();
  // Question 2 is answered twice, with another between, so forgetting must remove all the rows of
  // an identity.
  for (std::uint64_t q : {1, 2, 3, 2}) writer.Record(Answer(q, 10));
  const std::uint64_t set[] = {2, 3};
  EXPECT_TRUE(writer.Forget(set));
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT group_concat(question) FROM answer"), "1");
  EXPECT_TRUE(writer.ForgetAll());
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM answer"), "0");
}

// Faults of the file system itself: a small tmpfs mounted over the data folder.
class MountedDataTest : public HistoryStoreTest {
 protected:
  // A skip here leaves out the test body, but TearDown still runs, which is why it looks at the
  // mounted flag first.
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root, as in CI";
    fs::create_directories(Path().parent_path());
  }
  // Runs after the test body's writers are gone, so no open file keeps the mount busy, and before
  // the fixture's temporary folder is destroyed.
  void TearDown() override {
    if (mounted) ::umount(Path().parent_path().c_str());
  }
  void Mount(const char* options) {
    // A failed assertion returns from this function, so mounted is set only when there is
    // something to unmount.
    ASSERT_EQ(::mount("tmpfs", Path().parent_path().c_str(), "tmpfs", 0, options), 0);
    mounted = true;
  }
  bool mounted = false;
};

TEST_F(MountedDataTest, AFullFolderKeepsTheAnswersUntilThereIsRoom) {
  Mount("size=4m");
  auto writer = Writer();
  // The first answer creates the database while there is still room; the disk fills only
  // afterwards.
  writer.Record(Answer(1, 1));
  ASSERT_TRUE(notices.empty());
  const fs::path filler = Path().parent_path() / "filler";
  // 8 MiB into a file system of 4 MiB: the write cannot finish and uses up the space.
  WriteFile(filler, std::string(8 << 20, 'f'));  // takes what is left
  for (int i = 0; i < 300; ++i) writer.Record(Answer(100 + i, i));
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kCannotSave});
  // Not exactly 300, since some answers may still fit in space that the database already has.
  EXPECT_GT(writer.Unsaved(), 0u);
  fs::remove(filler);
  writer.Record(Answer(2, 2));
  EXPECT_EQ(writer.Unsaved(), 0u);
  // One before the disk filled, 300 during it and one after: 302, with none lost or written twice.
  EXPECT_EQ(RawDatabase(Path()).Value("SELECT count(*) FROM answer"), "302");
  EXPECT_EQ(RawDatabase(Path()).Value("PRAGMA integrity_check"), "ok");
}

TEST_F(MountedDataTest, AReadOnlyFolderIsSaidOnceAndNothingIsWritten) {
  Mount("ro,size=64k");
  auto writer = Writer();
  writer.Record(Answer(1, 1));
  writer.Record(Answer(2, 2));
  EXPECT_EQ(notices, std::vector{HistoryWriter::Notice::kCannotSave});
  // Both answers stay in memory, the second without a new notice.
  EXPECT_EQ(writer.Unsaved(), 2u);
  EXPECT_FALSE(fs::exists(Path()));
}

}  // namespace
