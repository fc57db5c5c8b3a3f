// kill -9 at random points of two drills recording into one history file: the file stays
// sound and keeps every answer recorded before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Waits for the child's first answer, so that the kill comes in the middle of its drill.
void AwaitFirstAnswer(Child& child) {
  char c;
  while (::read(child.out, &c, 1) == 1) {
    child.printed += c;
    if (c == '\n') return;
  }
}

// Kills the child and returns the last count it printed.
long KillChild(Child& child) {
  ::kill(child.pid, SIGKILL);
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  std::string& printed = child.printed;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(child.out, buffer, sizeof buffer)) > 0) printed.append(buffer, n);
  ::close(child.out);
  const std::size_t end = printed.rfind('\n');
  if (end == std::string::npos) return 0;
  const std::size_t start = printed.rfind('\n', end - 1);
  return std::stol(printed.substr(start == std::string::npos ? 0 : start + 1));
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
  long recorded[2] = {0, 0};
  int killedMidDrill = 0;
  for (int round = 0; round < kKills; ++round) {
    Child children[2] = {StartChild(db, 0, random()), StartChild(db, 1, random())};
    for (Child& child : children) AwaitFirstAnswer(child);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    for (int c = 0; c < 2; ++c) {
      const long printed = KillChild(children[c]);
      if (printed > 0) ++killedMidDrill;
      recorded[c] += printed;
      if (!std::filesystem::exists(db)) {
        EXPECT_EQ(recorded[c], 0);  // killed before its first answer
        continue;
      }
      RawDatabase raw(db);
      ASSERT_EQ(raw.Value("PRAGMA integrity_check"), "ok") << "round " << round;
      const std::string count =
          raw.Value("SELECT count(*) FROM answer WHERE question IN (" + QuestionsOf(c) + ")");
      // Killed after making the file and before its table: nothing was recorded.
      const long kept = count.empty() ? 0 : std::stol(count);
      // At most the answer in hand when the kill came is more than was printed.
      EXPECT_GE(kept, recorded[c]) << "round " << round << " child " << c;
      EXPECT_LE(kept, recorded[c] + 1);
      recorded[c] = kept;
    }
  }
  EXPECT_EQ(killedMidDrill, 2 * kKills);  // every kill came in the middle of a drill
  RecordProperty("kills", 2 * kKills);
  RecordProperty("killed_mid_drill", killedMidDrill);
  RecordProperty("answers_kept", static_cast<int>(recorded[0] + recorded[1]));
}

}  // namespace
