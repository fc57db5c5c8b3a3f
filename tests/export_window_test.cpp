// File > エクスポート…: the open set written as the export command writes it, through the
// save dialog and the message box.
#include <fstream>

#include "app/export_words.h"
#include "res/qt_translation.h"
#include "small_disk.h"
#include "ui_test_support.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Question 2 has no blank, and is left out.
const std::string kSet = "<<## Top ##>>\nT\nS\nq __\n#a#b\n1\nnone\n#a#b\n1\n";

class ExportWindowTest : public UiTest {
 protected:
  void Export(const QString& to, ExportRequest::Format format = ExportRequest::Format::kMoodleXml) {
    dialogs.nextExport = to;
    dialogs.nextExportFormat = format;
    Frame()->Action(ui_words::ID_FILE_EXPORT)->trigger();
  }
  std::string Shown() const { return box.shownUtf8.empty() ? "" : box.shownUtf8.back(); }
};

TEST_F(ExportWindowTest, NoSetIsRefusedWithoutADialog) {
  ASSERT_TRUE(Start());
  Export(Path("out.xml"));
  EXPECT_EQ(dialogs.exportAsked, 0);
  EXPECT_EQ(box.shownUtf8,
            std::vector<std::string>{Tr(export_words::kNoSetToExport).toStdString()});
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.xml"));
}

TEST_F(ExportWindowTest, EachFormatIsWrittenAndWhatWasLeftOutIsShown) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  const struct {
    ExportRequest::Format format;
    const char* name;
    const char* begins;
  } cases[] = {{ExportRequest::Format::kMoodleXml, "set.xml", "<?xml"},
               {ExportRequest::Format::kGift, "set.gift.txt", "$CATEGORY: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box.shownUtf8.clear();
    Export(Path(c.name), c.format);
    EXPECT_EQ(dialogs.exportSuggested, Path("set.xml"));
    EXPECT_TRUE(FileBytes(folder.path() / c.name).starts_with(c.begins));
    ASSERT_EQ(box.shownUtf8.size(), 1u);
    const QString leftOut = set + QStringLiteral(":7: ") +
                            Tr(export_words::kLeftOut).arg(2).arg(Tr(export_words::kNoBlank));
    EXPECT_TRUE(QString::fromStdString(Shown()).contains(leftOut)) << Shown();
    EXPECT_NE(FileBytes(folder.path() / c.name)
                  .find(Tr(export_words::kLeftOutInFile)
                            .arg(2)
                            .arg(7)
                            .arg(Tr(export_words::kNoBlank))
                            .toStdString()),
              std::string::npos);
  }
}

TEST_F(ExportWindowTest, AFullSuccessGoesToTheStatusBar) {
  const QString set = Write("set.txt", "<<## Top ##>>\nT\nS\nq __\n#a#b\n1\n");
  ASSERT_TRUE(Start({set}));
  WriteFile(folder.path() / "set.xml", "old");  // the dialog asked before choosing it
  Export(Path("set.xml"));
  EXPECT_TRUE(box.shownUtf8.empty()) << Shown();
  EXPECT_TRUE(Frame()->MessagePane()->text().contains(Path("set.xml")))
      << Frame()->MessagePane()->text().toStdString();
  EXPECT_TRUE(FileBytes(folder.path() / "set.xml").starts_with("<?xml"));
}

TEST_F(ExportWindowTest, ACancelledDialogWritesNothing) {
  const QString set = Write("set.txt", kSet);
  ASSERT_TRUE(Start({set}));
  Export({});
  EXPECT_EQ(dialogs.exportAsked, 1);
  EXPECT_TRUE(box.shownUtf8.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// What the command refuses, the window refuses with the command's words; nothing is written.
TEST_F(ExportWindowTest, RefusalsAreShown) {
  const QString set = Write("set.txt", kSet);
  const QString other = Write("other.txt", kSet);
  ASSERT_TRUE(Start({set}));
  for (const QString& to : {set, other, Path("missing/out.xml")}) {
    SCOPED_TRACE(to.toStdString());
    box.shownUtf8.clear();
    Export(to);
    ASSERT_EQ(box.shownUtf8.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(Shown()).contains(to)) << Shown();
  }
  EXPECT_EQ(FileBytes(set.toStdString()), kSet);
  EXPECT_EQ(FileBytes(other.toStdString()), kSet);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST_F(ExportWindowTest, AControlCharacterIsRefusedWithItsLine) {
  const QString set = Write("control.txt", "<<## Top ##>>\nT\nS\nq\x01 __\n#a#b\n1\n");
  ASSERT_TRUE(Start({set}));
  Export(Path("out.xml"));
  EXPECT_EQ(Shown(), (set + QStringLiteral(":4: ") + Tr(export_words::kNotXml) + QLatin1Char('\n') +
                      Tr(export_words::kNothingWritten))
                         .toStdString());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.xml"));
}

TEST_F(ExportWindowTest, AFullDiskIsShownAndLeavesNothing) {
  SmallDisk disk(folder.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs: " << disk.WhyNot();
  std::string text = "<<## Top ##>>\nT\nS\n";
  for (int i = 0; i < 100; ++i) text += std::string(2000, 'x') + " __\n#a#b\n1\n";
  const QString set = Write("big.txt", text);
  ASSERT_TRUE(Start({set}));
  disk.Fill(16 * 1024);
  Export(Path("disk/big.xml"));
  ASSERT_EQ(box.shownUtf8.size(), 1u);
  EXPECT_TRUE(QString::fromStdString(Shown()).contains(Path("disk/big.xml"))) << Shown();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "disk" / "big.xml"));
}

}  // namespace
