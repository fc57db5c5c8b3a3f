// The learner's history in the running program: results, review, the learner's controls.
#include <sys/mount.h>
#include <unistd.h>

#include <QCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QWidget>
#include <chrono>
#include <optional>

#include "app/progress_command.h"
#include "app/rate_chart.h"
#include "app/results_window.h"
#include "english_words.h"
#include "history/answer_recorder.h"
#include "history/history_writer.h"
#include "history/local_day.h"
#include "history/question_identity.h"
#include "history_db.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "res/words.h"
#include "small_disk.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "view/qt_announcer.h"
#include "watched_fifo.h"

using namespace ui_words;
namespace fs = std::filesystem;

namespace {

// Three questions of three lines each: the text, the choices set off by #, and the number of the
// right choice. For question 1 that is x, so y is the wrong pick the results table must show.
const std::string kSet =
    "<<## Top ##>>\nTitle\nset\n"
    "A __\n#$x#y\n1\n"
    "B __\n#$p#q\n2\n"
    "C __\n#$s#t\n1\n";

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class HistoryUiTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Set before Start, so the program under test keeps its history in the temporary folder. The
    // variable belongs to the whole process, so TearDown clears it for later tests.
    qputenv("XDG_DATA_HOME", QString::fromStdString(folder.path() / "data").toUtf8());
  }
  void TearDown() override {
    UiTest::TearDown();
    qunsetenv("XDG_DATA_HOME");
  }
  fs::path Db() const { return folder.path() / "data" / "rendo" / "history.sqlite"; }

  void Click(int id) {
    QTest::mouseClick(qobject_cast<QPushButton*>(Frame()->Form().Control(id)), Qt::LeftButton);
  }
  void Answer(bool right) {
    const int key = g_nKeyButton[g_nBlank];
    Click(ChoiceButtonId(right ? key : (key == 1 ? 2 : 1)));
  }
  std::string Number() const { return Frame()->Form().GetText(IDC_NUMBER); }
  // Question 1 wrong, then right when it comes back after 2 and 3.
  void DrillWithOneMiss() {
    Answer(false);
    Click(IDC_NEXT);
    for (int i = 0; i < 3; ++i) {
      Answer(true);
      Click(IDC_NEXT);
    }
    QCoreApplication::processEvents();  // the results window comes after the message
  }
  QString Status() const { return Frame()->MessagePane()->text(); }
  // What was said last to the screen reader, once the turn that said it is over.
  QString LastSaid() const {
    QCoreApplication::processEvents();
    const auto said = Frame()->Form().findChildren<Announcement*>();
    return said.isEmpty() ? QString() : said.back()->accessibleName();
  }
  void OpenSet(const QString& set) {
    dialogs.nextOpen = set;
    Frame()->Action(ID_FILE_OPEN)->trigger();
  }
};

TEST_F(HistoryUiTest, ResultsThenRestartThenReviewOfWhatIsDue) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  EXPECT_FALSE(fs::exists(Db()));  // nothing opened before the first answer
  DrillWithOneMiss();
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});

  ResultsWindow* results = Frame()->History().Results();
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isVisible());
  EXPECT_EQ(results->windowTitle(), Utf8(kResultsTitle));
  QTableWidget* table = results->Table();
  ASSERT_EQ(table->rowCount(), 3);
  // The missed question first, with the wrong choice picked.
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("A __"));
  EXPECT_EQ(table->item(0, 2)->text(), Utf8(kFirstTryWrong));
  EXPECT_EQ(table->item(0, 3)->text(), QStringLiteral("y"));
  EXPECT_TRUE(table->item(0, 4)->text().endsWith(QString::fromUtf8(" 秒")));
  EXPECT_EQ(table->item(1, 2)->text(), Utf8(kFirstTryRight));
  EXPECT_STREQ(results->Chart()->metaObject()->className(), "QChartView");
  EXPECT_TRUE(results->DrillMissedButton()->isEnabled());

  RawDatabase raw(Db());
  // A repeat is a row of its own: question 1 wrong, then 2, 3 and 1 again right, which makes four
  // rows and a first_try sum of 3.
  EXPECT_EQ(raw.Value("SELECT count(*) || ' ' || sum(first_try) FROM answer"), "4 3");
  EXPECT_EQ(raw.Value("PRAGMA integrity_check"), "ok");

  // Restart: everything was answered today, so nothing is due before tomorrow.
  Frame()->close();
  ASSERT_TRUE(Start({set}));
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  // The earliest due day of the set is shown: questions 2 and 3, first passed today, wait three
  // days, but question 1 was missed today and waits one.
  const CalendarDate tomorrow = DateOfDay(LocalDay(NowMilliseconds()) + 1);
  EXPECT_EQ(Status(), Utf8(kNothingDue).arg(tomorrow.month).arg(tomorrow.day));
  EXPECT_EQ(Number(), "[1]");  // the drill goes on as it was

  // Question 2 answered ten days ago is due today; the others are not.
  raw.Run("UPDATE answer SET answered_at = answered_at - 864000000, day = day - 10 WHERE id = 2");
  // Row 2 went back by 864000000 ms, ten times 86400000, and its day by 10, so the two still
  // agree. Ten days is past the three that a first pass earns.
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  EXPECT_EQ(Status(), Utf8(kReviewCount).arg(1));
  EXPECT_EQ(Number(), "[2]");
  Answer(true);
  Click(IDC_NEXT);
  EXPECT_EQ(box.shown.size(), 2u);  // done after that one question
  QCoreApplication::processEvents();
  ASSERT_NE(Frame()->History().Results(), nullptr);
  // The results cover the drill just finished, one question and not the whole set, and it had no
  // miss to drill again.
  EXPECT_EQ(Frame()->History().Results()->Table()->rowCount(), 1);
  EXPECT_FALSE(Frame()->History().Results()->DrillMissedButton()->isEnabled());
}

// Identical questions share one history: each answer is counted once, in the results'
// chart as in --progress, while the questions are counted as the set holds them.
TEST_F(HistoryUiTest, IdenticalQuestionsCountEachAnswerOnce) {
  const QString set = Write("set.txt",
                            "<<## Top ##>>\nTitle\nset\n"
                            "A __\n#$x#y\n1\n"
                            "A __\n#$x#y\n1\n"
                            "C __\n#$s#t\n1\n");
  ASSERT_TRUE(Start({set}));
  DrillWithOneMiss();  // A wrong, A, C, then A right: 3 of 4 answers right at the first try
  ResultsWindow* results = Frame()->History().Results();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->Table()->rowCount(), 3);
  auto* view = qobject_cast<QChartView*>(results->Chart());
  ASSERT_NE(view, nullptr);
  const auto points = view->chart()->series();
  ASSERT_FALSE(points.empty());
  auto* scatter = qobject_cast<QScatterSeries*>(points.back());
  ASSERT_NE(scatter, nullptr);
  ASSERT_EQ(scatter->count(), 1);
  EXPECT_DOUBLE_EQ(scatter->at(0).y(), 75.0);

  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  EXPECT_EQ(RunProgress({set}, outStream, errStream), 0);
  const CalendarDate tomorrow = DateOfDay(LocalDay(NowMilliseconds()) + 1);
  EXPECT_EQ(out, set + Utf8(": 3 問、解答済み 3 問、復習 0 問、次回 ") +
                     QStringLiteral("%1-%2-%3")
                         .arg(tomorrow.year)
                         .arg(tomorrow.month, 2, 10, QLatin1Char('0'))
                         .arg(tomorrow.day, 2, 10, QLatin1Char('0')) +
                     Utf8("、7 日間の初回正答率 75% (3/4)\n"));
}

// Points in the plot's corners, 0 % on the first day and 100 % today, as after a first
// drill, are drawn whole, with the date under today's point.
TEST_F(HistoryUiTest, EveryPointOfTheChartIsWhole) {
  const int today = LocalDay(NowMilliseconds());
  std::vector<DayRate> rates;
  for (int day = today - 29; day <= today; ++day) rates.push_back({day, 0, 0});
  rates.front() = {today - 29, 2, 0};
  rates[14] = {today - 15, 4, 2};
  rates.back() = {today, 5, 5};
  QWidget window;
  QWidget* chart = MakeRateChart(rates, Utf8(kRateChartTitle), &window);
  auto* view = qobject_cast<QChartView*>(chart);
  ASSERT_NE(view, nullptr);
  view->resize(620, 220);
  window.show();
  QCoreApplication::processEvents();

  QChart* plot = view->chart();
  const QRectF area = plot->plotArea();
  ASSERT_FALSE(area.isEmpty());
  auto* points = qobject_cast<QScatterSeries*>(plot->series().back());
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->count(), 3);
  const qreal radius = points->markerSize() / 2 + points->pen().widthF();
  for (const QPointF& point : points->points()) {
    const QPointF at = plot->mapToPosition(point, points);
    EXPECT_TRUE(area.contains(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius)))
        << point.x() << " " << point.y() << " at " << at.x() << "," << at.y();
  }
  auto* days = qobject_cast<QCategoryAxis*>(plot->axes(Qt::Horizontal).front());
  ASSERT_NE(days, nullptr);
  const CalendarDate date = DateOfDay(today);
  EXPECT_EQ(days->categoriesLabels().back(), QStringLiteral("%1/%2").arg(date.month).arg(date.day));
  EXPECT_EQ(days->endValue(days->categoriesLabels().back()), today);
}

TEST_F(HistoryUiTest, TheMissedQuestionsAgainByTheSameRules) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  DrillWithOneMiss();
  ASSERT_NE(Frame()->History().Results(), nullptr);
  QTest::mouseClick(Frame()->History().Results()->DrillMissedButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(Frame()->History().Results(), nullptr);
  EXPECT_EQ(Number(), "[1]");
  Answer(false);  // wrong again: it comes back, alone
  Click(IDC_NEXT);
  // The missed question is the whole drill, so the number after Next is [1] again, where a full
  // drill would go to [2].
  EXPECT_EQ(Number(), "[1]");
  Answer(true);
  Click(IDC_NEXT);
  EXPECT_EQ(box.shown.size(), 2u);
}

// File > 結果 shows the last drill completed, even when another drill has begun since.
TEST_F(HistoryUiTest, TheResultsOpenAgainFromTheFileMenu) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  QAction* results = Frame()->Action(ID_FILE_RESULTS);
  EXPECT_FALSE(results->isEnabled());  // nothing completed yet
  DrillWithOneMiss();
  EXPECT_TRUE(results->isEnabled());
  ASSERT_NE(Frame()->History().Results(), nullptr);
  Frame()->History().Results()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Frame()->History().Results(), nullptr);

  OpenSet(set);
  Answer(true);
  results->trigger();
  ResultsWindow* shown = Frame()->History().Results();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  ASSERT_EQ(shown->Table()->rowCount(), 3);
  EXPECT_EQ(shown->Table()->item(0, 1)->text(), QStringLiteral("A __"));
  EXPECT_EQ(shown->Table()->item(0, 2)->text(), Utf8(kFirstTryWrong));
  QTest::mouseClick(shown->DrillMissedButton(), Qt::LeftButton);
  EXPECT_EQ(Number(), "[1]");  // that drill's missed question, alone
}

// 復習 answers in the status bar and aloud: with no set, with nothing due right after a
// drill (the form is empty then: the set just completed is the one looked at), and with a
// question due, said before the question. In Japanese and in English.
class SpokenReviewTest : public HistoryUiTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HistoryUiTest::SetUp();
    if (GetParam()) {
      english.emplace();
      ASSERT_TRUE(english->Loaded());
    }
  }
  void TearDown() override {
    HistoryUiTest::TearDown();
    english.reset();
  }
  std::optional<EnglishWords> english;
};

TEST_P(SpokenReviewTest, EveryAnswerOfReviewIsShownAndSaid) {
  ASSERT_TRUE(Start());
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  EXPECT_EQ(Status(), Tr(kNoSetToReview));
  EXPECT_EQ(LastSaid(), Status());

  OpenSet(Write("set.txt", kSet));
  DrillWithOneMiss();
  ASSERT_TRUE(Frame()->Document().m_strMediaPrefix.empty());  // emptied by the completion
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  const CalendarDate tomorrow = DateOfDay(LocalDay(NowMilliseconds()) + 1);
  EXPECT_EQ(Status(), Tr(kNothingDue).arg(tomorrow.month).arg(tomorrow.day));
  EXPECT_EQ(LastSaid(), Status());

  RawDatabase(Db()).Run(
      "UPDATE answer SET answered_at = answered_at - 864000000, day = day - 10 WHERE id = 2");
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  EXPECT_EQ(Number(), "[2]");
  EXPECT_EQ(Status(), Tr(kReviewCount).arg(1));
  // The set opens on its first question, which the review passes over unheard.
  EXPECT_TRUE(LastSaid().startsWith(Status() + QChar(0x3002) + QStringLiteral("[2]")))
      << LastSaid().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenReviewTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "English" : "Japanese";
                         });

TEST_F(HistoryUiTest, RecordingOffCreatesNoFileAndIsRemembered) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  QAction* keep = Frame()->Action(ID_VIEW_KEEP_HISTORY);
  EXPECT_TRUE(keep->isChecked());
  keep->trigger();
  EXPECT_FALSE(keep->isChecked());
  DrillWithOneMiss();
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  // Stands in for asking the learner, with a fixed choice. Even forgetting everything must not
  // create the data folder while recording is off.
  Frame()->History().SetAskForget([] { return LearnerHistory::ForgetChoice::kAll; });
  Frame()->Action(ID_FILE_FORGET)->trigger();
  ASSERT_NE(Frame()->History().Results(), nullptr);  // results are still shown
  EXPECT_FALSE(fs::exists(folder.path() / "data"));
  Frame()->close();
  ASSERT_TRUE(Start({set}));
  EXPECT_FALSE(Frame()->Action(ID_VIEW_KEEP_HISTORY)->isChecked());
}

TEST_F(HistoryUiTest, ForgettingTheOpenSetAfterAsking) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  DrillWithOneMiss();
  { RawDatabase(Db()).Run("INSERT INTO answer VALUES (NULL, 42, 1, 1, x'', 1, 0, 3, 5)"); }
  ASSERT_TRUE(Start({set}));
  int asked = 0;
  // The row added above is for question 42, which is not in the set. With the four answers of the
  // drill that makes five, and cancelling must leave them all.
  Frame()->History().SetAskForget([&] {
    ++asked;
    return LearnerHistory::ForgetChoice::kCancel;
  });
  Frame()->Action(ID_FILE_FORGET)->trigger();
  EXPECT_EQ(RawDatabase(Db()).Value("SELECT count(*) FROM answer"), "5");
  Frame()->History().SetAskForget([&] {
    ++asked;
    return LearnerHistory::ForgetChoice::kSet;
  });
  Frame()->Action(ID_FILE_FORGET)->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(RawDatabase(Db()).Value("SELECT group_concat(question) FROM answer"), "42");
  EXPECT_EQ(Status(), Utf8(kForgotten));
}

TEST_F(HistoryUiTest, AHistoryThatCannotBeSavedIsSaidOnceAndTheDrillGoesOn) {
  fs::create_directories(folder.path() / "data");
  // A plain file named rendo blocks the folder the history needs. This fails even for root, whom
  // permission bits would not stop.
  WriteFile(folder.path() / "data" / "rendo", "a file where the folder should be");
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  DrillWithOneMiss();
  // The failure goes to the message pane, so the box shows the completion alone. The results come
  // from the drill itself and need no saved history.
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});
  EXPECT_EQ(Status(), Utf8(kCannotSaveHistory));
  ASSERT_NE(Frame()->History().Results(), nullptr);
  EXPECT_EQ(Frame()->History().Results()->Table()->rowCount(), 3);
}

TEST_F(HistoryUiTest, ADamagedHistoryIsMovedAsideAndSaidOnce) {
  fs::create_directories(Db().parent_path());
  WriteFile(Db(), std::string(4096, '\x01'));
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  DrillWithOneMiss();
  // Just the fixed start of the message is compared, not the full name. It is still in the pane
  // after four answers.
  EXPECT_TRUE(Status().startsWith(
      QString::fromUtf8("学習記録のファイルが壊れていたので history.sqlite.broken-")))
      << Status().toStdString();
  EXPECT_EQ(RawDatabase(Db()).Value("SELECT count(*) FROM answer"), "4");
}

// The two faults that hold answers back: a lock that another program keeps, and a full
// disk. Each is held, then cleared.
enum class Fault { kLocked, kFull };

class HeldAnswersTest : public HistoryUiTest, public testing::WithParamInterface<Fault> {
 protected:
  void SetUp() override {
    HistoryUiTest::SetUp();
    if (GetParam() == Fault::kFull) {
      disk_.emplace(Db().parent_path());
      if (!disk_->Mounted()) GTEST_SKIP() << "no tmpfs (" << disk_->WhyNot() << "): needs root";
    }
    std::unique_ptr<HistoryStore> store;
    ASSERT_EQ(HistoryStore::OpenForWriting(Db(), store), HistoryStore::Result::kDone);
    store.reset();
    // Another program that has the file open, and reads it before the disk fills.
    other_.emplace(Db());
    ASSERT_EQ(Saved(), 0);
  }
  void Hold() {
    if (GetParam() == Fault::kLocked) {
      ASSERT_EQ(other_->Run("BEGIN IMMEDIATE"), "");
    } else {
      disk_->Fill(0);
    }
  }
  void Clear() {
    if (GetParam() == Fault::kLocked) {
      ASSERT_EQ(other_->Run("COMMIT"), "");
    } else {
      fs::remove(Db().parent_path() / "filler");
    }
  }
  // The answers in the file, read through the other connection, which a full disk does not
  // keep from reading; -1 when it cannot be read.
  int Saved() {
    const std::string count = other_->Value("SELECT count(*) FROM answer");
    return count.empty() ? -1 : std::stoi(count);
  }
  std::string LostMessage(int count) { return Tr(kHistoryLostAtQuit).arg(count).toStdString(); }

  std::optional<SmallDisk> disk_;
  std::optional<RawDatabase> other_;
};

TEST_P(HeldAnswersTest, AreWrittenOnceTheFaultClearsOrSaidLostAtQuit) {
  const QString set = Write("set.txt", kSet);
  Hold();
  ASSERT_TRUE(Start({set}));
  Answer(true);
  Click(IDC_NEXT);
  Answer(true);
  EXPECT_EQ(Status(), Utf8(kCannotSaveHistory));
  const int saved = Saved();
  EXPECT_TRUE(saved == 0 || saved == 1) << saved;

  // While the window is open: on the timer, without another answer.
  Frame()->History().RetryTimer().setInterval(50);
  Clear();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == Utf8(kHistorySaved); }, 10000))
      << Status().toStdString();
  EXPECT_EQ(Saved(), 2);

  // Quitting right after the fault clears, before the timer.
  Frame()->History().RetryTimer().setInterval(3600000);
  Hold();
  Click(IDC_NEXT);
  Answer(true);
  EXPECT_EQ(Status(), Utf8(kCannotSaveHistory));
  Clear();
  Frame()->Action(ID_APP_EXIT)->trigger();
  EXPECT_EQ(Saved(), 3);
  EXPECT_TRUE(box.shown.empty());
  EXPECT_TRUE(box.shownUtf8.empty());

  // Still held at quit: said, after a bounded wait.
  ASSERT_TRUE(Start({set}));
  Hold();
  Answer(true);
  const auto start = std::chrono::steady_clock::now();
  Frame()->Action(ID_APP_EXIT)->trigger();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
  EXPECT_EQ(box.shownUtf8, std::vector<std::string>{LostMessage(1)});
  Clear();
  EXPECT_EQ(Saved(), 3);
}

INSTANTIATE_TEST_SUITE_P(Faults, HeldAnswersTest, testing::Values(Fault::kLocked, Fault::kFull),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return info.param == Fault::kLocked ? "Locked" : "Full";
                         });

// A FIFO in the history's place would hold its open for ever: it is said to be unreadable,
// as a damaged file is, by the progress command and by review with recording off.
TEST_F(HistoryUiTest, AFifoForTheHistoryIsNeitherOpenedNorWaitedFor) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  Frame()->Action(ID_VIEW_KEEP_HISTORY)->trigger();
  fs::create_directories(Db().parent_path());
  QString out, err, damagedErr;
  QTextStream outStream(&out), errStream(&err), damagedStream(&damagedErr);
  {
    WatchedFifo fifo(Db());
    EXPECT_EQ(RunProgress({set}, outStream, errStream), 2);
    EXPECT_FALSE(fifo.Blocked());
  }
  fs::remove(Db());
  {
    WatchedFifo fifo(Db());
    Frame()->Action(ID_FILE_REVIEW)->trigger();
    EXPECT_EQ(Status(), Utf8(kCannotReadHistory));
    EXPECT_EQ(Number(), "[1]");
    EXPECT_FALSE(fifo.Blocked());
  }
  fs::remove(Db());
  WriteFile(Db(), std::string(4096, '\x01'));
  EXPECT_EQ(RunProgress({set}, outStream, damagedStream), 2);
  EXPECT_EQ(err, damagedErr);
}

// A history that can be read but not written is still read for review.
TEST_F(HistoryUiTest, AReadOnlyHistoryIsStillReviewedFrom) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting needs root, as in CI";
  const QString set = Write("set.txt", kSet);
  fs::create_directories(Db().parent_path());
  const std::string folderOfDb = Db().parent_path().string();
  ASSERT_EQ(::mount("tmpfs", folderOfDb.c_str(), "tmpfs", 0, "size=1m"), 0);
  // Unmounts on each way out of the test, failed assertions included, and before the fixture's
  // folder is destroyed.
  struct Unmount {
    std::string folder;
    ~Unmount() { ::umount(folder.c_str()); }
  } unmount{folderOfDb};
  {
    // The block ends the writer before the remount, since Linux refuses to make a file system
    // read-only while a file on it is open for writing.
    HistoryWriter writer(Db(), nullptr);
    for (const char* text : {"A __\r\n", "B __\r\n", "C __\r\n"}) {
      AnswerRecord answer;
      answer.answeredAt = NowMilliseconds();
      answer.firstTry = true;
      // The identity must match what the program computes from the set: the text line with CR LF,
      // the other two without line ends. A mismatch would make the questions look never answered
      // and so due, not waiting.
      answer.question = QuestionIdentity(text,
                                         text[0] == 'A'   ? "#$x#y"
                                         : text[0] == 'B' ? "#$p#q"
                                                          : "#$s#t",
                                         text[0] == 'B' ? "2" : "1");
      writer.Record(answer);
    }
  }
  ASSERT_EQ(::mount("tmpfs", folderOfDb.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m"), 0);
  ASSERT_TRUE(Start({set}));
  Frame()->Action(ID_FILE_REVIEW)->trigger();
  // Each question has a single pass from today, whose stability of 3.1730 gives an interval of 3
  // days.
  const CalendarDate next = DateOfDay(LocalDay(NowMilliseconds()) + 3);
  EXPECT_EQ(Status(), Utf8(kNothingDue).arg(next.month).arg(next.day));
  EXPECT_EQ(Number(), "[1]");
  // Closes the program before the guard unmounts, as an open file would leave the mount busy.
  Frame()->close();
}

// rendo --progress: one line per set from the history, which it only reads.
TEST_F(HistoryUiTest, ProgressCountsWhatWasAnswered) {
  const QString set = Write("set.txt", kSet);
  const QString notASet = Write("notes.txt", "just notes\n");
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  EXPECT_EQ(RunProgress({set}, outStream, errStream), 0);
  EXPECT_FALSE(fs::exists(folder.path() / "data"));  // nothing made by reading

  const std::int64_t now = NowMilliseconds();
  HistoryWriter writer(Db(), nullptr);
  AnswerRecord answer;
  answer.question = QuestionIdentity("B __\r\n", "#$p#q", "2");
  answer.answeredAt = now - 2 * 86400000;  // right two days ago: due tomorrow
  answer.firstTry = true;
  writer.Record(answer);
  answer.question = QuestionIdentity("A __\r\n", "#$x#y", "1");
  answer.answeredAt = now;  // wrong today: due tomorrow
  answer.firstTry = false;
  writer.Record(answer);
  // Were 99 counted, the rate would be 1/3, since firstTry is still false from the answer before.
  answer.question = 99;  // of another set
  writer.Record(answer);

  out.clear();
  EXPECT_EQ(RunProgress({set, notASet}, outStream, errStream), 1);
  const CalendarDate tomorrow = DateOfDay(LocalDay(now) + 1);
  const QString date = QStringLiteral("%1-%2-%3")
                           .arg(tomorrow.year)
                           .arg(tomorrow.month, 2, 10, QLatin1Char('0'))
                           .arg(tomorrow.day, 2, 10, QLatin1Char('0'));
  // Of three questions two are answered; the one to review is C, never answered and so due at
  // once. A and B both fall due tomorrow, and one of their two first tries was right.
  EXPECT_EQ(out, set + QString::fromUtf8(": 3 問、解答済み 2 問、復習 1 問、次回 ") + date +
                     QString::fromUtf8("、7 日間の初回正答率 50% (1/2)\n"));
  EXPECT_TRUE(err.startsWith(notASet + QStringLiteral(": "))) << err.toStdString();
  EXPECT_EQ(RunProgress({Path("missing.txt")}, outStream, errStream), 2);

  // A history that cannot be read is an error, and is left as it is.
  fs::remove(Db().string() + "-wal");
  fs::remove(Db().string() + "-shm");
  WriteFile(Db(), std::string(4096, '\x01'));
  // Reading reports the damage with 2 and leaves the bytes alone, whereas a writer would move the
  // file aside.
  EXPECT_EQ(RunProgress({set}, outStream, errStream), 2);
  EXPECT_EQ(ReadFile(Db()), std::string(4096, '\x01'));
}

}  // namespace
