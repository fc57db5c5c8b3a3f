// A whole session writes nothing into the set's folder; a broken settings store stops
// nothing.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>

#include "app/check_command.h"
#include "res/ui_words.h"
#include "res/words.h"
#include "ui_test_support.h"
#include "view/drill_state.h"
#include "watched_fifo.h"

namespace fs = std::filesystem;

namespace {

const std::string kSet = "<<## Top ##>>\nTitle\nmedia/set\nA __ B\n#$x#y\n1\nC __\n#$p#q\n2\n";

void AnswerRight() {
  auto* button = qobject_cast<QPushButton*>(
      UiTest::Frame()->Form().Control(ChoiceButtonId(g_nKeyButton[g_nBlank])));
  QTest::mouseClick(button, Qt::LeftButton);
}

TEST_F(UiTest, AWholeSessionChangesNoFileInTheSetsFolder) {
  fs::create_directory(folder.path() / "set");
  fs::create_directory(folder.path() / "set" / "media");
  WriteFile(folder.path() / "set" / "media" / "set_01.bmp", "BM not really a picture");
  const QString set = Write("set/set.txt", kSet);
  const auto before = SnapshotFolder(folder.path() / "set");

  ASSERT_TRUE(Start({set}));
  AnswerRight();
  Frame()->Form().Control(IDC_NEXT)->setFocus();
  QTest::mouseClick(qobject_cast<QPushButton*>(Frame()->Form().Control(IDC_NEXT)), Qt::LeftButton);
  Frame()->Action(ui_words::ID_FILE_SAVE)->trigger();
  dialogs.nextSave = Path("set/copy.txt");
  Frame()->Action(ui_words::ID_FILE_SAVE_AS)->trigger();
  PrintToPdf(Path("sheet.pdf"));  // beside the set's folder, not in it
  Frame()->Action(ui_words::ID_APP_EXIT)->trigger();

  // Besides the PDF asked for, the settings file is all that was written.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QStringList written;
  QDirIterator it(config, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) written << QDir(config).relativeFilePath(it.next());
  EXPECT_EQ(written, QStringList{QStringLiteral("rendo/rendo.conf")});
  EXPECT_EQ(box.shown, (std::vector<std::string>{words::kNotImplemented, words::kNotImplemented}));
  EXPECT_TRUE(fs::exists(folder.path() / "sheet.pdf"));
  EXPECT_EQ(SnapshotFolder(folder.path() / "set"), before);
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path() / "set"),
                          fs::recursive_directory_iterator()),
            3);  // set.txt, media/ and its one file: nothing was created
}

// A FIFO or an endless device as the question file, as the set's picture or sound, as a
// recent-file entry or given to the checker: nothing waits on it and nothing reads it.
TEST_F(UiTest, NoOpenWaitsOnAFifoOrReadsAnEndlessFile) {
  WatchedFifo fifo(folder.path() / "fifo.txt");
  fs::create_directory(folder.path() / "media");
  fs::create_symlink(fifo.path(), folder.path() / "media" / "set_01.bmp");
  fs::create_symlink("/dev/zero", folder.path() / "media" / "set_01.wav");
  {
    QSettings settings;
    settings.setValue(QStringLiteral("Recent File List/File1"),
                      QFile::decodeName(fifo.path().c_str()));
  }
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  Frame()->repaint();
  EXPECT_FALSE(Frame()->Form().Control(IDC_PLAY)->isVisibleTo(&Frame()->Form()));

  Frame()->OnCommand(ui_words::ID_FILE_MRU_FILE1 + 1);  // the second entry: the FIFO
  for (const char* path : {"/dev/zero", "/dev/urandom"}) {
    dialogs.nextOpen = QString::fromUtf8(path);
    Frame()->Action(ui_words::ID_FILE_OPEN)->trigger();
  }
  EXPECT_EQ(box.shown.size(), 3u);
  EXPECT_EQ(Frame()->Document().m_nCount, 2);  // the shown set stays
  EXPECT_EQ(Frame()->RecentFiles().Entries().size(), 1);

  QString output;
  QTextStream out(&output);
  EXPECT_EQ(RunCheck({QFile::decodeName(fifo.path().c_str()), QStringLiteral("/dev/zero")}, out),
            2);
  EXPECT_FALSE(fifo.Blocked());
}

class BrokenSettingsTest : public UiTest {
 protected:
  // Where the program keeps its settings.
  static QString SettingsFile() { return QSettings().fileName(); }

  // Starts with the set, drills it to the end, and leaves.
  void DrillAndExit() {
    ASSERT_TRUE(Start({Write("set.txt", kSet)}));
    ASSERT_EQ(Frame()->Document().m_nCount, 2);
    while (box.shown.empty()) {
      AnswerRight();
      QTest::mouseClick(qobject_cast<QPushButton*>(Frame()->Form().Control(IDC_NEXT)),
                        Qt::LeftButton);
    }
    EXPECT_EQ(box.shown, std::vector<std::string>{words::kCompleted});
    Frame()->close();
  }
};

TEST_F(BrokenSettingsTest, CorruptSettingsFile) {
  QDir().mkpath(QFileInfo(SettingsFile()).path());
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Recent File List\n\xff\xfe\x00garbage=\n[[[\nFile1=\x01\x02\nFile2");
  file.close();
  DrillAndExit();
  ASSERT_TRUE(Start());
  EXPECT_LE(Frame()->RecentFiles().Entries().size(), 4);
}

TEST_F(BrokenSettingsTest, SettingsFileThatCanBeNeitherReadNorWritten) {
  // A folder where the file should be: no one, root included, reads or writes it.
  QFile::remove(SettingsFile());
  ASSERT_TRUE(QDir().mkpath(SettingsFile() + QStringLiteral("/keep")));
  DrillAndExit();
  ASSERT_TRUE(Start());  // the list is not kept, and the program goes on
  EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
  QDir(SettingsFile()).removeRecursively();
}

}  // namespace
