// The sound module as the installed program finds it: only where the program is, checked
// whole before it is loaded, refused once with its reason, and showing its entry points
// alone. The program is copied into a folder of its own, with a module of the test's.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "folder_snapshot.h"

namespace fs = std::filesystem;

namespace {

// The build's folder, where this test, the program and its module are.
fs::path Build() { return fs::read_symlink("/proc/self/exe").parent_path(); }
fs::path Module() { return Build() / "rendo-sound.so"; }

class SoundModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program.parent_path());
    fs::copy_file(Build() / "rendo", program);
    fs::create_directories(set);
    WriteFile(set / "set.txt", "<<## Top ##>>\nT\nP\na __\n#x\n1\nb __\n#x\n1\n<<## End ##>>\n");
    const fs::path sounds = fs::path(RENDO_FIXTURES) / "sound";
    fs::copy_file(sounds / "tone.ogg", set / "P_01.ogg");
    fs::copy_file(sounds / "tone.mp3", set / "P_02.mp3");
  }

  // What rendo --check prints for the set, twice in one run, from the set's folder.
  QStringList CheckTwice(const QStringList& environment = {}) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(set.string()));
    QStringList variables = QProcess::systemEnvironment();
    variables << environment;
    process.setEnvironment(variables);
    process.start(
        QString::fromStdString(program.string()),
        {QStringLiteral("--check"), QStringLiteral("set.txt"), QStringLiteral("set.txt")});
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "a signal ended it";
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  QString Refusal(const fs::path& module, const QString& reason) {
    return QString::fromUtf8("rendo: 音声モジュール %1 を読み込めません: %2")
        .arg(QString::fromStdString(module.string()), reason);
  }
  QString Refusal(const fs::path& module, const char* reason) {
    return Refusal(module, QString::fromUtf8(reason));
  }

  TemporaryFolder folder;
  fs::path program = folder.path() / "program" / "bin" / "rendo";
  fs::path set = folder.path() / "sets" / "set";
};

TEST_F(SoundModuleTest, AGoodModuleChecksTheSounds) {
  fs::copy_file(Module(), program.parent_path() / "rendo-sound.so");
  EXPECT_EQ(CheckTwice(), QStringList{});
}

// A damaged or foreign module is refused with its reason, once in a run, and the good
// sounds are not called broken.
TEST_F(SoundModuleTest, ADamagedModuleIsRefusedOnceWithItsReason) {
  const fs::path beside = program.parent_path() / "rendo-sound.so";
  const std::string module = ReadFile(Module());
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {module.substr(0, module.size() / 60), "ファイルが途中で切れています"},
      {module.substr(0, 30), "ファイルが途中で切れています"},
      {"", "共有ライブラリではありません"},
      {"#!/bin/sh\n", "共有ライブラリではありません"},
  };
  for (const auto& c : cases) {
    WriteFile(beside, c.bytes);
    EXPECT_EQ(CheckTwice(), QStringList{Refusal(beside, c.reason)}) << c.reason;
  }
  // A module of another version: its version entry point's text patched in a copy.
  const std::string version = std::string(1, '\0') + RENDO_VERSION + '\0';
  const std::size_t at = module.find(version);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(module.find(version, at + 1), std::string::npos);
  std::string other = module;
  other.replace(at + 1, version.size() - 2, std::string(version.size() - 2, '9'));
  WriteFile(beside, other);
  const QString nines(static_cast<qsizetype>(version.size() - 2), QLatin1Char('9'));
  EXPECT_EQ(
      CheckTwice(),
      QStringList{Refusal(beside, QString::fromUtf8("版 %1 は、このプログラムの版 %2 と違います")
                                      .arg(nines, QStringLiteral(RENDO_VERSION)))});
  // A shared library that is no sound module.
  fs::remove(beside);
  for (const char* library : {"/lib/x86_64-linux-gnu/libogg.so.0", "/usr/lib/libogg.so.0"}) {
    if (!fs::exists(library)) continue;
    fs::copy_file(library, beside);
    EXPECT_EQ(CheckTwice(), QStringList{Refusal(beside, "音声モジュールの入口がありません")});
    break;
  }
}

// A module in the set's folder, under the current folder's lib/ or on the library path is
// never loaded: the program's own place has none, and that is what it says.
TEST_F(SoundModuleTest, NoModuleIsTakenFromTheSetOrTheLibraryPath) {
  fs::copy_file(Module(), set / "rendo-sound.so");
  for (const char* arch : {"x86_64-linux-gnu", "aarch64-linux-gnu", "i386-linux-gnu"}) {
    const fs::path besideTheSet = set.parent_path() / "lib" / arch / "rendo";  // ../lib of it
    fs::create_directories(besideTheSet);
    fs::copy_file(Module(), besideTheSet / "rendo-sound.so");
  }
  const QString path = QStringLiteral("LD_LIBRARY_PATH=") + QString::fromStdString(set.string());
  const QStringList lines = CheckTwice({path});
  ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8("を読み込めません: ファイルがありません")))
      << lines[0].toStdString();
  EXPECT_FALSE(lines[0].contains(QString::fromStdString(set.string())));
}

}  // namespace
