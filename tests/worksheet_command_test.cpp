// rendo --worksheet: the PDF that File > Print gives, written with no window, and what it
// refuses to write.
#include <QDir>
#include <QFileInfo>

#include "app/worksheet_command.h"
#include "pdf_words.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

const std::string kSet = "<<## Top ##>>\nA set\nset\nq __\n#$a#b\n1\n";

class WorksheetCommandTest : public UiTest {
 protected:
  // Runs the command from the test's folder, keeping what it printed.
  int Run(const QStringList& files, const QString& output = {}, bool force = false,
          QPageSize::PageSizeId paper = QPageSize::A4, bool readings = true, int scale = 100) {
    out.clear();
    err.clear();
    QTextStream outStream(&out), errStream(&err);
    const QString home = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(folder.path().string()));
    const int code =
        RunWorksheet({files, output, paper, force, readings, scale}, outStream, errStream);
    QDir::setCurrent(home);
    return code;
  }

  // The names in a folder of the test's, hidden ones included.
  QStringList Names(const QString& sub = {}) const {
    return QDir(Path(sub.toStdString()))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  QString out, err;
};

QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

// The same pages, the same text at the same places, as File > Print to the PDF printer.
TEST_F(WorksheetCommandTest, TheSampleSetsPdfIsFilePrintsPdf) {
  const QString set = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  ASSERT_EQ(Run({set}), 0) << err.toStdString();
  EXPECT_EQ(out, set + QStringLiteral(" -> lesson1.pdf (2 pages)\n"));

  ASSERT_TRUE(Start({set}));
  const QString printed = Path("printed.pdf");
  PrintToPdf(printed);
  const std::vector<Word> expected = PdfWords(printed), written = PdfWords(Path("lesson1.pdf"));
  ASSERT_EQ(written.size(), expected.size());
  ASSERT_GT(expected.size(), 20u);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(written[i].page, expected[i].page) << i;
    EXPECT_EQ(written[i].text, expected[i].text) << i;
    EXPECT_NEAR(written[i].x, expected[i].x, 0.01) << i;
    EXPECT_NEAR(written[i].y, expected[i].y, 0.01) << i;
  }
}

TEST_F(WorksheetCommandTest, OutputsTheirNamesAndWhatIsRefused) {
  const QString one = Write("one.txt", kSet), two = Write("two.txt", kSet);
  const QString rejected = Write("rejected.txt", "not a set\n");
  fs::create_directory(folder.path() / "sheets");

  // Several files into a folder; a rejected one among them is an error for it alone.
  EXPECT_EQ(Run({one, rejected, two}, QStringLiteral("sheets")), 1);
  EXPECT_EQ(Names(QStringLiteral("sheets")), Strings({"one.pdf", "two.pdf"}));
  EXPECT_EQ(out.count(QLatin1Char('\n')), 2);
  EXPECT_TRUE(err.startsWith(rejected + QStringLiteral(": "))) << err.toStdString();

  // A PDF that is there is kept, unless --force.
  WriteFile(folder.path() / "sheets" / "one.pdf", "kept");
  EXPECT_EQ(Run({one}, QStringLiteral("sheets")), 1);
  EXPECT_TRUE(err.contains(QStringLiteral("--force"))) << err.toStdString();
  EXPECT_EQ(QFileInfo(Path("sheets/one.pdf")).size(), 4);
  EXPECT_EQ(Run({one}, QStringLiteral("sheets"), true), 0);
  EXPECT_GT(QFileInfo(Path("sheets/one.pdf")).size(), 1000);

  // Never over a question file, even with --force; a name for one file only.
  const QString samePdf = Write("same.pdf", kSet);
  EXPECT_EQ(Run({samePdf}, samePdf, true), 1);
  EXPECT_EQ(Run({samePdf}, {}, true), 1);
  EXPECT_TRUE(err.contains(QString::fromUtf8("問題ファイル"))) << err.toStdString();
  EXPECT_EQ(Run({one, two}, QStringLiteral("both.pdf")), 1);

  // A folder that cannot be written, and a file that cannot be read.
  EXPECT_EQ(Run({one}, Write("plain", "") + QStringLiteral("/x.pdf")), 1);
  EXPECT_TRUE(err.contains(QString::fromUtf8("書き込めません"))) << err.toStdString();
  EXPECT_EQ(Run({one, Path("missing.txt")}, QStringLiteral("named.pdf"), true), 1);
  EXPECT_EQ(Run({Path("missing.txt")}), 2);

  // Letter paper; and nothing was left behind but the PDFs asked for.
  EXPECT_EQ(Run({two}, QStringLiteral("letter.pdf"), false, QPageSize::Letter), 0);
  EXPECT_EQ(Names(),
            Strings({"letter.pdf", "one.txt", "plain", "rejected.txt", "same.pdf", "two.txt"}));
  EXPECT_EQ(Names(QStringLiteral("sheets")), Strings({"one.pdf", "two.pdf"}));
}

// Two sets that map to one PDF in one run: the second is refused, with --force too, and
// the PDF is the first one's. A name with "%1" in it is reported as it is.
TEST_F(WorksheetCommandTest, OneRunWritesEachPdfOnce) {
  fs::create_directory(folder.path() / "a");
  fs::create_directory(folder.path() / "b");
  WriteFile(folder.path() / "a/set.txt", "<<## Top ##>>\nFirst\nset\nq __\n#$a#b\n1\n");
  WriteFile(folder.path() / "b/set.txt", "<<## Top ##>>\nSecond\nset\nq __\n#$a#b\n1\n");
  for (const bool force : {false, true}) {
    fs::remove(folder.path() / "set.pdf");
    EXPECT_EQ(Run(Strings({"a/set.txt", "b/set.txt"}), {}, force), 1) << force;
    EXPECT_EQ(out, QStringLiteral("a/set.txt -> set.pdf (2 pages)\n"));
    EXPECT_EQ(err, QString::fromUtf8("b/set.txt: a/set.txt と同じ出力先です\n"));
    const std::vector<Word> words = PdfWords(Path("set.pdf"));
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().text, QStringLiteral("First"));
  }

  const QString percent = Write("x%1y.txt", kSet);
  EXPECT_EQ(Run({percent}, QStringLiteral("p%2.pdf")), 0) << err.toStdString();
  EXPECT_EQ(out, percent + QStringLiteral(" -> p%2.pdf (2 pages)\n"));
  EXPECT_EQ(Run({QStringLiteral("x%1y.txt")}), 0) << err.toStdString();
  EXPECT_EQ(out, QStringLiteral("x%1y.txt -> x%1y.pdf (2 pages)\n"));
}

// Readings stand above their bases, within the base's width and their own; --furigana
// off prints the bases alone.
TEST_F(WorksheetCommandTest, ReadingsOverTheirBases) {
  const QString set = QStringLiteral(RENDO_SAMPLES "/lesson1.txt");
  ASSERT_EQ(Run({set}, QStringLiteral("with.pdf")), 0);
  const std::vector<Word> words = PdfWords(Path("with.pdf"));
  const auto find = [&](const char* text) -> const Word* {
    for (const Word& word : words) {
      if (word.text == QString::fromUtf8(text)) return &word;
    }
    return nullptr;
  };
  const Word* higashi = find("東");
  const Word* reading = find("とうきょう");
  ASSERT_NE(higashi, nullptr);
  ASSERT_NE(reading, nullptr);
  EXPECT_LT(reading->y, higashi->y);
  EXPECT_GT(reading->y, higashi->y - 12);  // in the half line above
  // Five kana at half size are wider than 東京: the base is spread under them.
  EXPECT_LT(reading->x, higashi->x);
  EXPECT_GT(reading->x, higashi->x - 3);
  ASSERT_EQ(Run({set}, QStringLiteral("without.pdf"), false, QPageSize::A4, false), 0);
  for (const Word& word : PdfWords(Path("without.pdf"))) {
    EXPECT_NE(word.text, QString::fromUtf8("とうきょう"));
  }
}

// The typesetting cases on paper, as pdftotext reads them back: no two readings' boxes
// meet, and each stands inside the printable width, above its base.
TEST_F(WorksheetCommandTest, ReadingsTypesetOnPaper) {
  const auto ruby = [](const char* base, const char* reading) {
    return ToCp932(QString::fromUtf8(base)) + "\x81\x73" + ToCp932(QString::fromUtf8(reading)) +
           "\x81\x74";
  };
  const auto sjis = [](const char* text) { return ToCp932(QString::fromUtf8(text)); };
  const std::string perKanji = ruby("東", "とう") + ruby("京", "きょう") + ruby("都", "と") +
                               ruby("庁", "ちょう") + sjis("の __ は ") + ruby("新", "しん") +
                               ruby("宿", "じゅく") + sjis("です。");
  std::string wide;  // wider than the page with its readings: it wraps
  for (int k = 0; k < 14; ++k) wide += ruby("東", "ひがしがわ") + sjis("の");
  const std::string lines[] = {
      perKanji,
      ruby("東", "ひがしがわ") + sjis("の") + ruby("東", "ひがしがわ"),
      sjis("京｜") + ruby("東", "ひがしがわ") + sjis("京"),
      sjis("の｜") + ruby("東京", "とうきょう") + sjis("の") + ruby("東京都", "と"),
      wide,
  };
  std::string body = "<<## Top ##>>\nT\nset\n";
  for (const std::string& line : lines) body += line + "\n";
  body += "#a#b\n1\n";
  WriteFile(folder.path() / "typeset.txt", body);
  ASSERT_EQ(Run({QStringLiteral("typeset.txt")}, QStringLiteral("typeset.pdf")), 0);
  std::vector<Word> readings, bases;
  double left = 1e9;
  for (const Word& word : PdfWords(Path("typeset.pdf"))) {
    if (word.page != 1) continue;
    (word.bottom - word.y < 8 ? readings : bases).push_back(word);
    left = std::min(left, word.x);
  }
  ASSERT_GE(readings.size(), 20u);
  const double right = 595.3 - left + 1;  // A4, the printable area's margins alike
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const Word& r = readings[i];
    const std::string name = r.text.toStdString();
    EXPECT_GE(r.x, left - 0.5) << name;
    EXPECT_LE(r.right, right) << name;
    for (std::size_t k = i + 1; k < readings.size(); ++k) {
      const Word& o = readings[k];
      const bool apart = r.right <= o.x + 0.3 || o.right <= r.x + 0.3 || r.bottom <= o.y + 0.3 ||
                         o.bottom <= r.y + 0.3;
      EXPECT_TRUE(apart) << name << " meets " << o.text.toStdString();
    }
    bool above = false;
    for (const Word& base : bases) {
      const bool under = base.x < r.right && base.right > r.x;
      above = above || (under && base.y >= r.bottom - 1 && base.y < r.bottom + 6);
    }
    EXPECT_TRUE(above) << name;
  }
}

// --scale: the same page at that size, on the same paper: every word as large and as far
// from the printable area's corner times the scale.
TEST_F(WorksheetCommandTest, LargePrintIsTheSamePageAtThatSize) {
  const QString set = Write("small.txt",
                            "<<## Top ##>>\nA set\nset\nfirst __\nsecond line\n"
                            "#$alpha#beta\n2\nq __\n#x#y\n1\n");
  ASSERT_EQ(Run({set}, QStringLiteral("normal.pdf")), 0) << err.toStdString();
  const std::vector<Word> normal = PdfWords(Path("normal.pdf"));
  ASSERT_GT(normal.size(), 10u);
  const QPointF corner(10, 10);  // the printable area's, within margins of 10 points
  for (const int percent : {150, 200}) {
    const QString name = QStringLiteral("large%1.pdf").arg(percent);
    ASSERT_EQ(Run({set}, name, false, QPageSize::A4, true, percent), 0) << err.toStdString();
    const std::vector<Word> large = PdfWords(Path(name.toStdString()));
    ASSERT_EQ(large.size(), normal.size()) << percent;
    const double s = percent / 100.0;
    for (std::size_t i = 0; i < normal.size(); ++i) {
      const Word &n = normal[i], &l = large[i];
      const std::string what = std::to_string(percent) + " " + n.text.toStdString();
      EXPECT_EQ(l.page, n.page) << what;
      EXPECT_EQ(l.text, n.text) << what;
      EXPECT_NEAR(l.x - corner.x(), (n.x - corner.x()) * s, 0.5 * s) << what;
      EXPECT_NEAR(l.y - corner.y(), (n.y - corner.y()) * s, 0.5 * s) << what;
      EXPECT_NEAR(l.bottom - l.y, (n.bottom - n.y) * s, 0.3 * s) << what;
    }
  }
}

// A line the page's width breaks: where the language lets it, so that 。 never starts a
// line but goes down with the character before it, at the normal size and large.
TEST_F(WorksheetCommandTest, NoLineStartsWithAFullStop) {
  const std::string a = "\x82\xa0", maru = "\x81\x42";  // あ 。
  const QString na = QString::fromUtf8("あ");
  for (const int percent : {100, 200}) {
    // How many あ the first line holds.
    std::string full;
    for (int k = 0; k < 200; ++k) full += a;
    const QString probe = Write("probe.txt", "<<## Top ##>>\nT\nset\n" + full + "\n#x\n1\n");
    ASSERT_EQ(Run({probe}, QStringLiteral("probe.pdf"), true, QPageSize::A4, true, percent), 0);
    const std::vector<Word> lines = PdfWords(Path("probe.pdf"));
    ASSERT_GE(lines.size(), 4u);
    ASSERT_EQ(lines[1].text, QStringLiteral("01:"));
    const qsizetype fits = lines[2].text.count(na);
    ASSERT_GT(fits, 10) << percent;

    std::string text;
    for (int k = 0; k < fits; ++k) text += a;
    const QString set = Write("maru.txt", "<<## Top ##>>\nT\nset\n" + text + maru + "\n#x\n1\n");
    ASSERT_EQ(Run({set}, QStringLiteral("maru.pdf"), true, QPageSize::A4, true, percent), 0);
    const std::vector<Word> words = PdfWords(Path("maru.pdf"));
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(words[2].text.toStdString(), QString(fits - 1, na[0]).toStdString()) << percent;
    EXPECT_EQ(words[3].text.toStdString(), "あ。") << percent;
    EXPECT_GT(words[3].y, words[2].y) << percent;
  }
}

}  // namespace
