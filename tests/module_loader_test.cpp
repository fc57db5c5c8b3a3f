// The three run-time modules (sound, print, chart) through the program's one loader: each
// cut short, replaced by a library of another kind, missing or of another version is
// refused with the file it tried and why, in the interface's language, and never ends the
// program. A probe with the program's own code loads each module from a folder of the test's.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QStringList>
#include <filesystem>

#include "folder_snapshot.h"

namespace fs = std::filesystem;

namespace {

fs::path Build() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Module {
  const char* kind;   // as the probe takes it
  const char* file;   // as the build and the package name it
  const char* words;  // what the learner is told it is
};

const Module kModules[] = {
    {"sound", "rendo-sound.so", "音声モジュール"},
    {"print", "rendo-print.so", "印刷モジュール"},
    {"chart", "rendo-chart.so", "グラフモジュール"},
};

// Another version as long as the program's, so that the module's layout stays as it is.
std::string AnotherVersion() {
  std::string version = RENDO_VERSION;
  for (char& c : version) c = c == '.' ? c : '9';
  return version;
}

// A module of another version: its version entry point's text patched in a copy.
std::string OfAnotherVersion(std::string module) {
  const std::string version = std::string(1, '\0') + RENDO_VERSION + '\0';
  const std::size_t at = module.find(version);
  EXPECT_NE(at, std::string::npos);
  EXPECT_EQ(module.find(version, at + 1), std::string::npos) << "the version is not one text";
  if (at != std::string::npos) module.replace(at + 1, version.size() - 2, AnotherVersion());
  return module;
}

std::string ForeignLibrary() {
  for (const char* library :
       {"/lib/x86_64-linux-gnu/libz.so.1", "/usr/lib/x86_64-linux-gnu/libz.so.1",
        "/lib/aarch64-linux-gnu/libz.so.1", "/usr/lib/libz.so.1"}) {
    if (fs::exists(library)) return ReadFile(library);
  }
  return {};
}

class ModuleLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(program.parent_path());
    fs::copy_file(RENDO_MODULE_PROBE, program);
    for (const Module& module : kModules) fs::copy_file(Build() / module.file, Beside(module));
  }

  fs::path Beside(const Module& module) const { return program.parent_path() / module.file; }

  // What the probe says of the module; a signal or a hang fails the test.
  std::string Probe(const Module& module, const QStringList& environment = {}) {
    QProcess process;
    process.setEnvironment(QProcess::systemEnvironment() << environment);
    process.start(QString::fromStdString(program.string()), {QString::fromUtf8(module.kind)});
    EXPECT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << module.kind << ": a signal ended it";
    EXPECT_EQ(process.exitCode(), 0) << module.kind;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
  }

  static std::string Refusal(const Module& module, const fs::path& path, const QString& reason) {
    return QString::fromUtf8("%1 %2 を読み込めません: %3")
        .arg(QString::fromUtf8(module.words), QString::fromStdString(path.string()), reason)
        .toStdString();
  }

  TemporaryFolder folder;
  fs::path program = folder.path() / "program" / "bin" / "probe";
};

TEST_F(ModuleLoaderTest, EachModuleIsLoadedOrRefusedWithTheFileAndTheReason) {
  const std::string foreign = ForeignLibrary();
  for (const Module& module : kModules) {
    SCOPED_TRACE(module.kind);
    const std::string good = ReadFile(Build() / module.file);
    EXPECT_EQ(Probe(module), "loaded");

    const struct {
      std::string bytes;
      QString reason;
    } cases[] = {
        // Cut inside what the loader maps (debugging data past it is never read).
        {good.substr(0, 10240), QString::fromUtf8("ファイルが途中で切れています")},
        {good.substr(0, 20000), QString::fromUtf8("ファイルが途中で切れています")},
        {"#!/bin/sh\n", QString::fromUtf8("共有ライブラリではありません")},
        {OfAnotherVersion(good),
         QString::fromUtf8("版 %1 は、このプログラムの版 %2 と違います")
             .arg(QString::fromStdString(AnotherVersion()), QStringLiteral(RENDO_VERSION))},
        {foreign, QString::fromUtf8("%1の入口がありません").arg(QString::fromUtf8(module.words))},
        // Another of the program's modules in its place.
        {ReadFile(Build() / (module.kind == kModules[0].kind ? kModules[1] : kModules[0]).file),
         QString::fromUtf8("%1の入口がありません").arg(QString::fromUtf8(module.words))},
    };
    for (const auto& c : cases) {
      if (c.bytes.empty()) continue;  // no foreign library on this machine
      WriteFile(Beside(module), c.bytes);
      EXPECT_EQ(Probe(module), Refusal(module, Beside(module), c.reason))
          << c.bytes.size() << " bytes";
    }

    // Missing: named where the package installs it.
    fs::remove(Beside(module));
    const fs::path installed =
        (program.parent_path() / RENDO_MODULES_INSTALLED / module.file).lexically_normal();
    EXPECT_EQ(Probe(module), Refusal(module, installed, QString::fromUtf8("ファイルがありません")));
    WriteFile(Beside(module), good);
  }
}

// The words are the interface's: English under an English desktop.
TEST_F(ModuleLoaderTest, TheRefusalIsInTheInterfacesLanguage) {
  const Module& chart = kModules[2];
  WriteFile(Beside(chart), "#!/bin/sh\n");
  EXPECT_EQ(Probe(chart, {QStringLiteral("LANGUAGE=en"), QStringLiteral("LANG=en_US.UTF-8")}),
            QStringLiteral("Cannot load the chart module %1: not a shared library")
                .arg(QString::fromStdString(Beside(chart).string()))
                .toStdString());
}

// Each module shows the program its version and its table, and nothing else.
TEST(ModuleSymbolsTest, OnlyTheEntryPointsAreExported) {
  for (const Module& module : kModules) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QString::fromStdString((Build() / module.file).string())});
    ASSERT_TRUE(nm.waitForFinished(20000));
    QSet<QString> exported;
    for (const QString& line :
         QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
      const QString name = line.section(QLatin1Char(' '), 2);
      // What the linker defines in every object.
      if (!name.isEmpty() && name != QStringLiteral("_edata") && name != QStringLiteral("_end") &&
          name != QStringLiteral("__bss_start")) {
        exported << name;
      }
    }
    EXPECT_EQ(
        exported,
        (QSet<QString>{QStringLiteral("rendo_module_version"),
                       QStringLiteral("rendo_%1_entries").arg(QString::fromUtf8(module.kind))}))
        << module.kind;
  }
}

}  // namespace
