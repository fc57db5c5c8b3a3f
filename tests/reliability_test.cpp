// A whole session writes nothing into the set's folder; a broken settings store stops
// nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "res/ui_words.h"
#include "res/words.h"
#include "ui_test_support.h"
#include "view/drill_state.h"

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
  Frame()->Printer().SetDialog([this](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("sheet.pdf"));  // beside the set's folder, not in it
    return true;
  });
  Frame()->Action(ui_words::ID_FILE_PRINT)->trigger();
  Frame()->Action(ui_words::ID_APP_EXIT)->trigger();

  EXPECT_EQ(box.shown, (std::vector<std::string>{words::kNotImplemented, words::kNotImplemented}));
  EXPECT_TRUE(fs::exists(folder.path() / "sheet.pdf"));
  EXPECT_EQ(SnapshotFolder(folder.path() / "set"), before);
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.path() / "set"),
                          fs::recursive_directory_iterator()),
            3);  // set.txt, media/ and its one file: nothing was created
}

class BrokenSettingsTest : public UiTest {
 protected:
  // Where the program keeps its settings, under the key that start-up sets.
  static QString SettingsFile() {
    QCoreApplication::setOrganizationName(QString::fromUtf8(ui_words::kSettingsKey));
    return QSettings().fileName();
  }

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
