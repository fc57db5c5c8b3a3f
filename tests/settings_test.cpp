// The settings as they are kept: written when they change, and private to the user.
#include <signal.h>
#include <sys/stat.h>

#include <QFileDialog>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/file_dialogs.h"
#include "child_process.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;
using namespace ui_words;

namespace {

const std::string kSet = "<<## Top ##>>\nTitle\nset\nA __\n#$x#y\n1\n";

// The permissions as chmod takes them: "0700".
std::string ModeOf(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return "missing";
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777);
  return mode;
}

// What is on the disk now, not what the settings store holds in memory.
std::string OnDisk() { return ReadFile(QSettings().fileName().toStdString()); }

// Each setting is on the disk as soon as it changes: a session that ends without closing
// the window (a logout, a shutdown's SIGTERM) keeps it.
TEST_F(UiTest, SettingsAreWrittenWhenTheyChange) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  EXPECT_NE(OnDisk().find("File1=" + set.toStdString()), std::string::npos) << OnDisk();
  Frame()->Action(ID_VIEW_ZOOM_IN)->trigger();
  EXPECT_NE(OnDisk().find("Zoom=125"), std::string::npos) << OnDisk();
  Frame()->Action(ID_VIEW_READINGS)->trigger();
  EXPECT_NE(OnDisk().find("ShowReadings=false"), std::string::npos) << OnDisk();
  Frame()->Action(ID_VIEW_KEEP_HISTORY)->trigger();
  EXPECT_NE(OnDisk().find("KeepHistory=false"), std::string::npos) << OnDisk();
  // A window that is not closed, as a killed program's: the next start has them.
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->Form().Zoom(), 125);
  EXPECT_FALSE(Frame()->Action(ID_VIEW_READINGS)->isChecked());
  EXPECT_FALSE(Frame()->Action(ID_VIEW_KEEP_HISTORY)->isChecked());
}

// Under umask 000 the settings' folders and file, which the settings store would make
// open to all, are the user's alone, and stay so when the session ends with SIGTERM.
TEST_F(UiTest, SettingsArePrivateUnderAnOpenUmask) {
  const fs::path home = folder.path() / "home";
  const fs::path config = home / "config";
  const fs::path file = config / "rendo" / "rendo.conf";
  ChildOptions options;
  options.folder = folder.path();
  options.set = {{"HOME", home.string()}, {"XDG_CONFIG_HOME", config.string()}};
  options.umask = 0;
  ChildProcess rendo({RENDO_BINARY, Write("set.txt", kSet).toStdString()}, options);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (ReadFile(file).find("File1=") == std::string::npos &&
         std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(rendo.Pid(), SIGTERM);
  EXPECT_EQ(rendo.ExitCode(), -1) << rendo.Err();
  EXPECT_NE(ReadFile(file).find("File1="), std::string::npos) << rendo.Err();
  EXPECT_EQ(ModeOf(config), "0700");
  EXPECT_EQ(ModeOf(config / "rendo"), "0700");
  EXPECT_EQ(ModeOf(file), "0600");
}

// The file dialogs' own history, which the toolkit writes when a dialog closes.
TEST_F(UiTest, TheFileDialogsHistoryIsPrivateUnderAnOpenUmask) {
  const QString name = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
  QFile::remove(name);
  const mode_t before = ::umask(0);
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != nullptr) dialog->close();
  });
  QtFileDialogs dialogs;
  EXPECT_TRUE(dialogs.GetOpenFileName(nullptr).isEmpty());
  ::umask(before);
  ASSERT_TRUE(QFile::exists(name));
  EXPECT_EQ(ModeOf(name.toStdString()), "0600");
}

}  // namespace
