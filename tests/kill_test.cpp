// kill -9 at random points of two drills recording into one history file: the file stays
// sound and keeps every answer recorded before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>

#include "doc/archive.h"
#include "doc/message_box.h"
#include "drill_child.h"
#include "folder_snapshot.h"
#include "history/answer_recorder.h"
#include "history_db.h"

namespace {

struct Child {
  pid_t pid = -1;
  int out = -1;
  std::string printed;
};

Child StartChild(const std::string& db, int set, unsigned seed) {
  int pipes[2];
  EXPECT_EQ(::pipe(pipes), 0);
  Child child;
  child.pid = ::fork();
  if (child.pid == 0) {
    ::dup2(pipes[1], STDOUT_FILENO);
    ::close(pipes[0]);
    ::execl(RENDO_DRILL_CHILD, RENDO_DRILL_CHILD, db.c_str(), std::to_string(set).c_str(),
            std::to_string(seed).c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipes[1]);
  child.out = pipes[0];
  return child;
}

// What a child had reported when it was killed: the answers it had given, and how many
// of them it had seen saved.
struct Report {
  long given = 0;
  long saved = 0;
};

// The last count of each kind in the child's complete lines.
Report ReportOf(const std::string& printed) {
  Report report;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = printed.substr(start, end - start);
    if (line.starts_with("given ")) {
      report.given = std::stol(line.substr(6));
    } else if (line.starts_with("saved ")) {
      report.saved = std::stol(line.substr(6));
    } else {
      ADD_FAILURE() << "the child printed: " << line;
    }
  }
  return report;
}

// Waits until the child has seen its first answer saved, so that the kill comes in the
// middle of its drill however long the file took to open on a busy machine.
void AwaitFirstSaved(Child& child) {
  char c;
  while (::read(child.out, &c, 1) == 1) {
    child.printed += c;
    if (c == '\n' && ReportOf(child.printed).saved > 0) return;
  }
}

Report KillChild(Child& child) {
  ::kill(child.pid, SIGKILL);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(child.out, buffer, sizeof buffer)) > 0) child.printed.append(buffer, n);
  ::close(child.out);
  return ReportOf(child.printed);
}

std::string QuestionsOf(int set) {
  SilentMessageBox box;
  CRendoDoc doc(box);
  const std::string file = ChildSet(set);
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  std::string list;
  for (const std::uint64_t q : SetIdentities(doc)) {
    list += (list.empty() ? "" : ",") + std::to_string(static_cast<std::int64_t>(q));
  }
  return list;
}

TEST(KillTest, EveryAnswerRecordedBeforeAKillSurvivesIt) {
  TemporaryFolder folder;
  const std::string db = (folder.path() / "rendo" / "history.sqlite").string();
  std::mt19937 random(20261218);
  constexpr int kKills = 30;
  // What each drill reported over all its rounds: the answers it saw saved, and those it
  // gave.
  long saved[2] = {0, 0}, given[2] = {0, 0};
  int killedMidDrill = 0;
  long mostUnreported = 0;  // answers in the file beyond those reported saved, at a kill
  long kept[2] = {0, 0};
  for (int round = 0; round < kKills; ++round) {
    Child children[2] = {StartChild(db, 0, random()), StartChild(db, 1, random())};
    for (Child& child : children) AwaitFirstSaved(child);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    for (int c = 0; c < 2; ++c) {
      const Report report = KillChild(children[c]);
      if (report.saved > 0) ++killedMidDrill;
      saved[c] += report.saved;
      given[c] += report.given;
      if (!std::filesystem::exists(db)) {
        EXPECT_EQ(saved[c], 0);  // killed before its first answer
        continue;
      }
      RawDatabase raw(db);
      ASSERT_EQ(raw.Value("PRAGMA integrity_check"), "ok") << "round " << round;
      const std::string count =
          raw.Value("SELECT count(*) FROM answer WHERE question IN (" + QuestionsOf(c) + ")");
      // Killed after making the file and before its table: nothing was recorded.
      kept[c] = count.empty() ? 0 : std::stol(count);
      // Every answer reported saved survives, and the file holds no answer that was not
      // given. Any answer given may be there unreported: one committed as the kill landed,
      // or several, since the writer keeps what a busy file refused and writes it with the
      // next answer. One whose commit the kill cut off before readers were told of it is
      // seen only once the file is next opened alone, in a later round, so the bounds count
      // every round.
      EXPECT_GE(kept[c], saved[c]) << "round " << round << " child " << c;
      EXPECT_LE(kept[c], given[c]) << "round " << round << " child " << c;
      mostUnreported = std::max(mostUnreported, kept[c] - saved[c]);
    }
  }
  EXPECT_EQ(killedMidDrill, 2 * kKills);  // every kill came in the middle of a drill
  RecordProperty("kills", 2 * kKills);
  RecordProperty("killed_mid_drill", killedMidDrill);
  RecordProperty("answers_kept", static_cast<int>(kept[0] + kept[1]));
  RecordProperty("most_kept_unreported", static_cast<int>(mostUnreported));
}

}  // namespace
