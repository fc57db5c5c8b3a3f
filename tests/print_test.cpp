// A real print job to PDF, read back with pdftotext -bbox.
#include <signal.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QPageLayout>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "pdf_words.h"
#include "res/ui_words.h"
#include "small_disk.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"

namespace {

class PrintTest : public UiTest {
 protected:
  // Prints the open set to a PDF file; the print dialog is answered here.
  std::vector<Word> Print(const QString& to = {}) {
    pdf = to.isEmpty() ? Path("sheet.pdf") : to;
    Frame()->Printer().SetDialog([this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      area = printer.pageLayout().paintRect(QPageLayout::Point);
      return true;
    });
    Frame()->Action(ui_words::ID_FILE_PRINT)->trigger();
    return PdfWords(pdf);
  }

  // Where text placed at (x, y) twips lands, in points.
  QPointF At(int x, int y) const { return {area.left() + x / 20.0, area.top() - y / 20.0}; }

  // The first word with text, on page when one is given.
  static const Word* Find(const std::vector<Word>& words, const QString& text, int page = 0) {
    for (const Word& word : words) {
      if (word.text == text && (page == 0 || word.page == page)) return &word;
    }
    return nullptr;
  }

  void ExpectAt(const std::vector<Word>& words, const QString& text, int page, QPointF at) {
    const Word* word = Find(words, text, page);
    ASSERT_NE(word, nullptr) << text.toStdString() << " on page " << page;
    EXPECT_NEAR(word->x, at.x(), 0.5) << text.toStdString();
    EXPECT_NEAR(word->y, at.y(), 2.0) << text.toStdString();
  }

  QString pdf;
  QRectF area;
};

// 漢字の練習 / これは __ です。 / ペン 本
const std::string kSmallSet =
    "<<## Top ##>>\n\x8a\xbf\x8e\x9a\x82\xcc\x97\xfb\x8f\x4b\nset\n"
    "\x82\xb1\x82\xea\x82\xcd __\n#\x83\x79\x83\x93#\x96\x7b\n1\n"
    "first one\nsecond two\n#$alpha#beta\n2\n";

TEST_F(PrintTest, SmallSetOnTwoPagesWhereTheLayoutPutsIt) {
  ASSERT_TRUE(Start({Write("set.txt", kSmallSet)}));
  const std::vector<Word> words = Print();
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.back().page, 2);
  ExpectAt(words, QString::fromUtf8("漢字の練習"), 1, At(240, -288));
  ExpectAt(words, QStringLiteral("01:"), 1, At(480, -864));
  ExpectAt(words, QString::fromUtf8("ペン"), 1, At(1200, -1152));
  ExpectAt(words, QStringLiteral("02:"), 1, At(480, -1440));
  ExpectAt(words, QStringLiteral("second"), 1, At(840, -1728));
  ExpectAt(words, QStringLiteral("alpha"), 1, At(1200, -2016));
  const Word* answer = Find(words, QStringLiteral("2:"), 2);
  ASSERT_NE(answer, nullptr);
  EXPECT_NEAR(answer->y, At(0, -345).y(), 2.0);
}

TEST_F(PrintTest, HundredQuestionsGoOnAsManyPagesAsTheyNeed) {
  std::string body;
  for (int i = 1; i <= 100; ++i) body += "question " + std::to_string(i) + " __\n#$a#b\n1\n";
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nHundred\nset\n" + body)}));
  const std::vector<Word> words = Print();
  ASSERT_FALSE(words.empty());
  const int answerPage = words.back().page;
  EXPECT_GT(answerPage, 3);
  int previousPage = 1;
  for (int i = 1; i <= 100; ++i) {
    char label[8];
    std::snprintf(label, sizeof label, "%.2d:", i);
    const Word* word = Find(words, QString::fromLatin1(label));
    ASSERT_NE(word, nullptr) << label;
    EXPECT_LT(word->page, answerPage) << label;
    EXPECT_GE(word->page, previousPage) << label;
    EXPECT_NEAR(word->x, At(480, 0).x(), 0.5) << label;
    EXPECT_GE(word->y, area.top() - 1) << label;
    EXPECT_LE(word->y, area.bottom()) << label;
    previousPage = word->page;
    EXPECT_NE(Find(words, QStringLiteral("%1:").arg(i), answerPage), nullptr) << i;
  }
}

// File > 印刷 prints at the window's zoom: the same page at that size, every word as large
// and as far from the printable area's corner times the zoom.
TEST_F(PrintTest, AtTheWindowsZoom) {
  ASSERT_TRUE(Start({Write("set.txt", kSmallSet)}));
  const std::vector<Word> normal = Print();
  ASSERT_GT(normal.size(), 8u);
  for (int step = 0; step < 4; ++step) Frame()->OnCommand(ui_words::ID_VIEW_ZOOM_IN);
  ASSERT_EQ(Frame()->Form().Zoom(), 200);
  const std::vector<Word> large = Print(Path("large.pdf"));
  ASSERT_EQ(large.size(), normal.size());
  for (std::size_t i = 0; i < normal.size(); ++i) {
    const Word &n = normal[i], &l = large[i];
    const std::string what = n.text.toStdString();
    EXPECT_EQ(l.page, n.page) << what;
    EXPECT_EQ(l.text, n.text) << what;
    EXPECT_NEAR(l.x - area.left(), (n.x - area.left()) * 2, 1) << what;
    EXPECT_NEAR(l.y - area.top(), (n.y - area.top()) * 2, 1) << what;
    EXPECT_NEAR(l.bottom - l.y, (n.bottom - n.y) * 2, 0.6) << what;
  }
  Frame()->OnCommand(ui_words::ID_VIEW_ZOOM_NORMAL);
  const std::vector<Word> again = Print(Path("again.pdf"));
  ASSERT_EQ(again.size(), normal.size());
  EXPECT_NEAR(again.back().x, normal.back().x, 0.01);
}

// A PDF that cannot be written says so and names itself; nothing is left behind.
TEST_F(PrintTest, AJobThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(Start({Write("set.txt", kSmallSet)}));
  const QString unwritable = Write("file", "") + QStringLiteral("/sheet.pdf");  // not a folder
  Print(unwritable);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(FromCp932(Cp932(box.shown[0])),
            QString::fromUtf8(ui_words::kCannotWriteFile)
                .arg(unwritable, QString::fromLocal8Bit(std::strerror(ENOTDIR))));
  EXPECT_FALSE(QFileInfo::exists(unwritable));
}

// File > Print to a PDF on a full disk, or with a few KiB left: the message says so, and
// the PDF that was there stays as it was, with nothing beside it.
TEST_F(PrintTest, AFullDiskIsReportedAndThePdfThatWasThereKept) {
  SmallDisk disk(folder.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs (" << disk.WhyNot() << "): needs root";
  ASSERT_TRUE(Start({QString::fromStdString(RENDO_SAMPLES "/lesson1.txt")}));
  const QString sheet = Write("disk/sheet.pdf", "the PDF that was there");
  for (const std::size_t free : {0, 8192}) {
    disk.Fill(free);
    box.shown.clear();
    Print(sheet);
    ASSERT_EQ(box.shown.size(), 1u) << free;
    EXPECT_EQ(FromCp932(Cp932(box.shown[0])),
              QString::fromUtf8(ui_words::kCannotWriteFile)
                  .arg(sheet, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(ReadFile(folder.path() / "disk/sheet.pdf"), "the PDF that was there");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "disk")) {
      names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"filler", "sheet.pdf"}));
  }
}

// The same wherever a write fails: here the file size limit makes it fail past 8 KiB.
TEST_F(PrintTest, AWriteThatFailsIsReportedAndThePdfThatWasThereKept) {
  ASSERT_TRUE(Start({QString::fromStdString(RENDO_SAMPLES "/lesson1.txt")}));
  const QString sheet = Write("sheet.pdf", "the PDF that was there");
  rlimit unlimited{};
  ::getrlimit(RLIMIT_FSIZE, &unlimited);
  const auto previous = ::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{8192, unlimited.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  Print(sheet);
  ::setrlimit(RLIMIT_FSIZE, &unlimited);
  ::signal(SIGXFSZ, previous);
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(FromCp932(Cp932(box.shown[0])),
            QString::fromUtf8(ui_words::kCannotWriteFile)
                .arg(sheet, QString::fromLocal8Bit(std::strerror(EFBIG))));
  EXPECT_EQ(ReadFile(folder.path() / "sheet.pdf"), "the PDF that was there");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
