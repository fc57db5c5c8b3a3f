// rendo --suggest-readings FILE -o OUT: readings from the system's dictionary written into a
// new file, never over the input, another question file or a file that is there unforced.
#include <QFile>

#include "app/reading_refusal.h"
#include "app/suggest_command.h"
#include "text/cp932_text.h"
#include "ui_test_support.h"

namespace {

// 私は東京へ行きます __ 。 in CP932, with CR LF.
const std::string kSet =
    "<<## Top ##>>\r\nt\r\nm\r\n\x8e\x84\x82\xcd\x93\x8c\x8b\x9e\x82\xd6\x8d\x73\x82\xab\x82\xdc"
    "\x82\xb7 __ \x81\x42\r\n#a#b\r\n1\r\n";

class SuggestCommandTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // With no system dictionary there are no readings to compare, so the test is skipped and gives
    // the refusal's text as its reason. A skip in SetUp also keeps the test body from running.
    if (!SystemReadings().dictionary) {
      GTEST_SKIP() << ReadingsRefusalText(SystemReadings()).toStdString();
    }
  }

  // Returns the command's exit code. Emptying err first means that, after several runs in one
  // test, it holds only the last run's messages.
  int Run(const QString& file, const QString& output, bool force = false) {
    err.clear();
    QTextStream errStream(&err);
    return RunSuggestReadings({file, output, force}, errStream);
  }

  // A file that cannot be opened reads as empty, so the comparison with the expected bytes fails.
  std::string Read(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }

  QString err;
};

TEST_F(SuggestCommandTest, WritesTheReadingsInTheFilesOwnBytes) {
  const QString set = Write("set.txt", kSet);
  ASSERT_EQ(Run(set, Path("out.txt")), 0) << err.toStdString();
  // A reading covers the kanji alone: 行きます becomes 行《い》きます. The kana, the blank and the CR LF line
  // ends stay as they were.
  const std::string expected = cp932::FromUtf16(
      u"<<## Top ##>>\r\nt\r\nm\r\n私《わたし》は東京《とうきょう》へ行《い》きます __ "
      u"。\r\n#a#b\r\n1\r\n");
  EXPECT_EQ(Read(Path("out.txt")), expected);
  EXPECT_EQ(Read(set), kSet);
}

TEST_F(SuggestCommandTest, NeverWritesOverWhatIsThere) {
  const QString set = Write("set.txt", kSet);
  const QString other = Write("other.txt", "keep");
  EXPECT_EQ(Run(set, set), 1);
  EXPECT_EQ(Run(set, other), 1);
  EXPECT_EQ(Read(other), "keep");
  // The path refused above is accepted once force is set, so the refusal came from the file
  // already there.
  EXPECT_EQ(Run(set, other, true), 0);
  EXPECT_NE(Read(other), "keep");
  EXPECT_EQ(Read(set), kSet);
}

TEST_F(SuggestCommandTest, ANonSetIsRefused) {
  EXPECT_EQ(Run(Write("plain.txt", "no set\n"), Path("out.txt")), 1);
  EXPECT_FALSE(QFile::exists(Path("out.txt")));
}

}  // namespace
