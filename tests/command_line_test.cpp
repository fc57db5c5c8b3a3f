// The program itself, started as a user starts it: full disks, signals, no display, odd
// names and what the worksheet command touches.
#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

#include "app/worksheet_words.h"
#include "child_process.h"
#include "small_disk.h"
#include "text/qt_file_name.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kSample = RENDO_SAMPLES "/lesson1.txt";
// 問題.txt as a Windows zip gives it: CP932 bytes.
const std::string kCp932Name = "\x96\xe2\x91\xe8";

std::string Utf8(const char* text) { return text; }

class CommandLineTest : public UiTest {
 protected:
  std::vector<std::string> Rendo(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), RENDO_BINARY);
    return arguments;
  }
  // In the test's folder, with a runtime folder of its own as a session has.
  ChildOptions InFolder() const {
    ChildOptions options;
    options.folder = folder.path();
    options.set = {{"XDG_RUNTIME_DIR", runtime.path().string()}};
    return options;
  }
  // The names in the test's folder or one below it, hidden ones included.
  std::set<std::string> Names(const fs::path& sub = {}) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path() / sub)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  TemporaryFolder runtime;
};

// On a full disk, and with a few KiB left, the PDF cannot be written whole: the command
// says so and fails, and the PDF that was there stays as it was, with nothing beside it.
TEST_F(CommandLineTest, AFullDiskLeavesThePdfThatWasThere) {
  SmallDisk disk(folder.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs (" << disk.WhyNot() << "): needs root";
  WriteFile(folder.path() / "disk/good.pdf", "the PDF that was there");
  for (const std::size_t free : {0, 8192}) {
    disk.Fill(free);
    ChildProcess run(Rendo({"--worksheet", "--force", "-o", "disk/good.pdf", kSample}), InFolder());
    EXPECT_EQ(run.ExitCode(), 1) << free;
    EXPECT_EQ(run.Out(), "");
    EXPECT_EQ(run.Err(), kSample + ": " + Utf8("disk/good.pdf に書き込めません: ") +
                             std::strerror(ENOSPC) + "\n");
    EXPECT_EQ(ReadFile(folder.path() / "disk/good.pdf"), "the PDF that was there");
    EXPECT_EQ(Names("disk"), (std::set<std::string>{"filler", "good.pdf"}));
  }
}

// The same wherever a write fails: here the file size limit makes it fail past 8 KiB.
TEST_F(CommandLineTest, AWriteThatFailsLeavesThePdfThatWasThere) {
  WriteFile(folder.path() / "good.pdf", "the PDF that was there");
  ChildOptions options = InFolder();
  options.fileSizeLimit = 8192;
  ChildProcess run(Rendo({"--worksheet", "--force", "-o", "good.pdf", kSample}), options);
  EXPECT_EQ(run.ExitCode(), 1);
  EXPECT_EQ(run.Err(),
            kSample + ": " + Utf8("good.pdf に書き込めません: ") + std::strerror(EFBIG) + "\n");
  EXPECT_EQ(ReadFile(folder.path() / "good.pdf"), "the PDF that was there");
  EXPECT_EQ(Names(), std::set<std::string>{"good.pdf"});
}

// Stopped while the PDF is being written, the command removes it and ends by the signal.
TEST_F(CommandLineTest, ASignalRemovesThePdfBeingWritten) {
  std::string set = "<<## Top ##>>\nMany\nset\n";
  for (int i = 1; i <= 2000; ++i) set += "question text " + std::to_string(i) + " __\n#$a#b#c\n2\n";
  WriteFile(folder.path() / "big.txt", set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ChildProcess run(Rendo({"--worksheet", "big.txt"}), InFolder());
    // Held still the moment its temporary file is there, so that the signal finds it in flight.
    const auto inFlight = [&] {
      for (const std::string& name : Names()) {
        if (name.starts_with(".big.pdf.")) return true;
      }
      return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!inFlight() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ::kill(run.Pid(), SIGSTOP);
    ASSERT_TRUE(inFlight()) << "no PDF in flight for signal " << signal;
    ::kill(run.Pid(), signal);
    ::kill(run.Pid(), SIGCONT);
    const int status = run.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << signal << ": " << run.Err();
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_FALSE(inFlight()) << signal;
    fs::remove(folder.path() / "big.pdf");
  }
}

// A display number that no X server on this machine answers to.
std::string UnusedDisplay() {
  int number = 100;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
  return ":" + std::to_string(number);
}

// Without a display, options are read and refused first, the terminal commands work, and
// what needs a window says so in one line.
TEST_F(CommandLineTest, WithoutADisplay) {
  WriteFile(folder.path() / "set.txt", "<<## Top ##>>\nA set\nset\nq __\n#$a#b\n1\n");
  const std::string usage = std::string(ui_words::kUsage) + "\n";
  const std::string noDisplay = std::string(ui_words::kNoDisplay) + "\n";
  const auto badScale = [&usage](const char* value) {
    return "rendo: " +
           QString::fromUtf8(worksheet_words::kScaleOutOfRange)
               .arg(QString::fromUtf8(value))
               .toStdString() +
           "\n" + usage;
  };
  struct Case {
    std::vector<std::string> arguments;
    std::string display;  // DISPLAY, or none
    int code;
    std::string err;
  };
  const Case cases[] = {
      // The toolkit's own words, in the desktop's language.
      {{"--bogus"},
       "",
       1,
       "rendo: " +
           QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
               .arg(QStringLiteral("bogus"))
               .toStdString() +
           "\n" + usage},
      {{"--worksheet"}, "", 1, "rendo: " + Utf8(worksheet_words::kNoFiles) + "\n" + usage},
      {{"--worksheet", "--", "-o"}, "", 2, ""},  // a file named -o, which is not there
      // Large print from the window's smallest size to its largest, in whole percent.
      {{"--worksheet", "--scale", "99", "set.txt"}, "", 1, badScale("99")},
      {{"--worksheet", "--scale", "301", "set.txt"}, "", 1, badScale("301")},
      {{"--worksheet", "--scale", "150%", "set.txt"}, "", 1, badScale("150%")},
      {{"--worksheet", "--scale", "-150", "set.txt"}, "", 1, badScale("-150")},
      {{"--worksheet", "--scale=", "set.txt"}, "", 1, badScale("")},
      {{"--worksheet", "--scale", "300", "set.txt"}, "", 0, ""},
      {{}, "", 1, noDisplay},
      {{"/nonexistent.txt"}, "", 1, noDisplay},
      {{"set.txt"}, UnusedDisplay(), 1, noDisplay},
      {{"--check", "set.txt"}, "", 0, ""},
      {{"--help"}, "", 0, ""},
  };
  for (const Case& c : cases) {
    ChildOptions options = InFolder();
    options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    if (!c.display.empty()) options.set.push_back({"DISPLAY", c.display});
    ChildProcess run(Rendo(c.arguments), options);
    const std::string what = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(run.ExitCode(), c.code) << what << ": " << run.Err();
    if (c.code != 2) {
      EXPECT_EQ(run.Err(), c.err) << what;
    }
  }
}

// "--" ends the options: what follows is a file, whatever its name.
TEST_F(CommandLineTest, TwoDashesEndTheOptions) {
  WriteFile(folder.path() / "--worksheet", "not a set\n");
  ChildProcess run(Rendo({"--check", "--", "--worksheet"}), InFolder());
  EXPECT_EQ(run.ExitCode(), 1);
  EXPECT_TRUE(run.Out().starts_with("--worksheet:1: ")) << run.Out();
  EXPECT_EQ(Names(), std::set<std::string>{"--worksheet"});
}

// A name in CP932 bytes is opened as given and shown with its bytes escaped.
TEST_F(CommandLineTest, NamesThatAreNotUtf8) {
  const std::string name = kCp932Name + ".txt";
  WriteFile(folder.path() / name, "<<## Top ##>>\nA set\nset\nq __\n#$a#b\n3\n");
  ChildProcess check(Rendo({"--check", name}), InFolder());
  EXPECT_EQ(check.ExitCode(), 1) << check.Out();
  EXPECT_TRUE(check.Out().starts_with("\\x96\\xe2\\x91\\xe8.txt:6: ")) << check.Out();

  ChildProcess worksheet(Rendo({"--worksheet", name}), InFolder());
  EXPECT_EQ(worksheet.ExitCode(), 0) << worksheet.Err();
  EXPECT_EQ(worksheet.Out(), "\\x96\\xe2\\x91\\xe8.txt -> \\x96\\xe2\\x91\\xe8.pdf (2 pages)\n");
  EXPECT_GT(fs::file_size(folder.path() / (kCp932Name + ".pdf")), 1000u);
}

// The window opens it too, names it with its bytes escaped, and keeps it in the recent
// files as its bytes.
TEST_F(CommandLineTest, TheWindowOpensANameThatIsNotUtf8) {
  const std::string path = (folder.path() / (kCp932Name + ".txt")).string();
  WriteFile(path, "<<## Top ##>>\nA set\nset\nq __\n#$a#b\n1\n");
  ASSERT_TRUE(Start({FileNameFromBytes(path)}));
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("rendo - \\x96\\xe2\\x91\\xe8.txt"));
  Frame()->close();
  QSettings settings;
  const QVariant stored = settings.value(QStringLiteral("Recent File List/File1"));
  EXPECT_EQ(stored.toByteArray().toStdString(), path);

  ASSERT_TRUE(Start());
  for (QAction* item : Frame()->findChildren<QAction*>()) {
    if (item->text().startsWith(QStringLiteral("&1 "))) item->trigger();
  }
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("rendo - \\x96\\xe2\\x91\\xe8.txt"));
}

// The worksheet command loads no print system and opens no socket.
TEST_F(CommandLineTest, TheWorksheetTalksToNoPrintSystem) {
  if (!fs::exists("/usr/bin/strace")) GTEST_SKIP() << "strace is not installed";
  ChildOptions options = InFolder();
  options.set.push_back({"ASAN_OPTIONS", "detect_leaks=0"});  // no leak check under ptrace
  ChildProcess run({"/usr/bin/strace", "-f", "-qq", "-e", "trace=network,openat", "-o",
                    (runtime.path() / "trace.log").string(), RENDO_BINARY, "--worksheet", kSample},
                   options);
  ASSERT_EQ(run.ExitCode(), 0) << run.Err();
  const std::string trace = ReadFile(runtime.path() / "trace.log");
  // The trace saw the opens; the set is opened as no terminal of the program's.
  const std::size_t set = trace.find("lesson1.txt");
  ASSERT_NE(set, std::string::npos);
  EXPECT_NE(trace.substr(set, trace.find('\n', set) - set).find("O_NOCTTY"), std::string::npos);
  EXPECT_EQ(trace.find("plugins/printsupport"), std::string::npos);
  EXPECT_EQ(trace.find("cups"), std::string::npos);
  EXPECT_EQ(trace.find("socket("), std::string::npos);
  EXPECT_EQ(trace.find("connect("), std::string::npos);
}

}  // namespace
