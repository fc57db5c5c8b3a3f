// A real print job to PDF, read back with pdftotext -bbox.
#include <signal.h>
#include <sys/resource.h>

#include <QFileInfo>
#include <QPageLayout>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <set>

#include "media/reading_module.h"
#include "pdf_page_image.h"
#include "pdf_words.h"
#include "res/ui_words.h"
#include "small_disk.h"
#include "table_dictionary.h"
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

// The darkest grey of a word's box on its page: 0 for black ink.
int DarkestGrey(const QImage& page, const Word& word) {
  constexpr double kPixelsPerPoint = 300 / 72.0;
  const QRect box = QRectF(QPointF(word.x, word.y), QPointF(word.right, word.bottom))
                        .adjusted(-1, -1, 1, 1)
                        .toAlignedRect();
  int darkest = 255;
  for (int y = static_cast<int>(box.top() * kPixelsPerPoint);
       y <= static_cast<int>(box.bottom() * kPixelsPerPoint); ++y) {
    for (int x = static_cast<int>(box.left() * kPixelsPerPoint);
         x <= static_cast<int>(box.right() * kPixelsPerPoint); ++x) {
      darkest = std::min(darkest, qGray(page.pixel(x, y)));
    }
  }
  return darkest;
}

// 東京《とうと》へ行く __: the file reads 東京 its own way; 行 has no reading.
const std::string kGoSet =
    "<<## Top ##>>\nT\nset\n\x93\x8c\x8b\x9e\x81\x73\x82\xc6\x82\xa4\x82\xc6\x81\x74\x82\xd6"
    "\x8d\x73\x82\xad __\n#a#b\n1\n";

// With the dictionary's readings, 行 gets its reading, printed over it in grey; everything
// else is printed as without them, the file's own reading in black.
TEST_F(PrintTest, TheDictionarysReadingsArePrintedInGreyOverTheirBases) {
  const TableDictionary dictionary({{"東京へ行く __", "東京|トウキョウ へ|ヘ 行く|イク"}});
  ASSERT_TRUE(Start({Write("set.txt", kGoSet)}));
  const std::vector<Word> without = Print(Path("without.pdf"));
  Frame()->View().SetGuessedReadings(&dictionary);
  const std::vector<Word> with = Print(Path("with.pdf"));
  Frame()->View().SetGuessedReadings(nullptr);
  const std::vector<Word> again = Print(Path("again.pdf"));

  const Word* guessed = Find(with, QString::fromUtf8("い"), 1);
  const Word* own = Find(with, QString::fromUtf8("とうと"), 1);
  const Word* base = Find(with, QString::fromUtf8("東京へ行く"), 1);
  ASSERT_NE(guessed, nullptr);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(base, nullptr);
  // over 行, the fourth of the base's five characters, in the half line above it
  const double character = (base->right - base->x) / 5;
  EXPECT_GT(guessed->x, base->x + 3 * character - 1);
  EXPECT_LT(guessed->right, base->x + 4 * character + 1);
  EXPECT_LT(guessed->bottom, base->y + 1);
  EXPECT_GT(guessed->y, base->y - character);
  EXPECT_NEAR(guessed->y, own->y, 0.5);

  std::vector<Word> rest;
  for (const Word& word : with) {
    if (&word != guessed) rest.push_back(word);
  }
  ASSERT_EQ(rest.size(), without.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    EXPECT_EQ(rest[i].text, without[i].text);
    EXPECT_NEAR(rest[i].x, without[i].x, 0.01) << rest[i].text.toStdString();
    EXPECT_NEAR(rest[i].y, without[i].y, 0.01) << rest[i].text.toStdString();
  }
  ASSERT_EQ(again.size(), without.size()) << "off again, none";

  const QImage page = PdfPageImage(Path("with.pdf"), 1, 300);
  ASSERT_FALSE(page.isNull()) << "pdftoppm";
  EXPECT_LT(DarkestGrey(page, *own), 0x30) << "the file's reading in black";
  EXPECT_LT(DarkestGrey(page, *base), 0x30) << "its base in black";
  EXPECT_NEAR(DarkestGrey(page, *guessed), 0x70, 0x18) << "the dictionary's in a mid grey";
}

// View > 読みを自動で付ける reaches the worksheet: the dictionary's reading of 行 is printed
// while it is on, and not once it is off.
TEST_F(PrintTest, TheOptionPrintsTheDictionarysReadings) {
  if (CheckReadings(kSystemReadingDictionary).refusal != OpenedReadings::Refusal::kNone) {
    GTEST_SKIP() << "no dictionary of readings";
  }
  ASSERT_TRUE(Start({Write("set.txt", kGoSet)}));
  QAction* guess = Frame()->Action(ui_words::ID_VIEW_GUESSED_READINGS);
  const QString reading = QString::fromUtf8("い");
  EXPECT_EQ(Find(Print(Path("before.pdf")), reading), nullptr);
  guess->trigger();
  ASSERT_TRUE(guess->isChecked());
  EXPECT_NE(Find(Print(Path("on.pdf")), reading, 1), nullptr);
  guess->trigger();
  EXPECT_EQ(Find(Print(Path("off.pdf")), reading), nullptr);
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
