// The worksheet of a 100-question set printed to PDF, against Qt drawing the same number of
// texts into a PDF without the worksheet's layout; and a set of learner sentences printed
// with the dictionary's readings, or with the same written in the file, against the same
// worksheet without readings.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>

#include "app/main_frame.h"
#include "ratio_reporter.h"
#include "res/qt_system_font.h"
#include "res/ui_words.h"

namespace {

// Points at the folder local to main, set before a benchmark runs and valid until main returns.
QTemporaryDir* g_folder = nullptr;

QString PdfPath() { return g_folder->path() + QStringLiteral("/sheet.pdf"); }

void Floor(benchmark::State& state, int) {
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
    QPainter painter(&printer);
    painter.setFont(SystemFont(12));
    // Six pages of 70 draws make 420 texts, close to the set's 100 questions of one text and three
    // choices each.
    for (int page = 0; page < 6; ++page) {
      // A painter begins on a page already, so a new page is asked for only from the second on;
      // otherwise the PDF would open with a blank one.
      if (page > 0) printer.newPage();
      for (int i = 0; i < 70; ++i)
        painter.drawText(100, 100 + i * 100, QStringLiteral("question text"));
    }
  }
}

// Prints the set in the folder's file to PDF, with the dictionary's readings when asked.
void Worksheet(benchmark::State& state, const char* set, bool guessed) {
  CMainFrame frame;
  frame.Documents().OpenDocumentFile((g_folder->path() + QLatin1String(set)).toStdString());
  frame.Printer().SetDialog([](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
    return true;
  });
  QAction* guess = frame.Action(ui_words::ID_VIEW_GUESSED_READINGS);
  if (guess->isChecked() != guessed) guess->trigger();  // the last frame's setting is kept
  if (guess->isChecked() != guessed) state.SkipWithError("no dictionary of readings");
  for (auto _ : state) frame.OnCommand(ui_words::ID_FILE_PRINT);
}

// A hundred questions of learner sentences, with the readings the fixture gives them or
// without.
void WriteSentences(const QString& path, bool readings) {
  QFile fixture(QStringLiteral(RENDO_FIXTURES "/readings/textbook_sentences.txt"));
  fixture.open(QIODevice::ReadOnly);
  QString text = QString::fromUtf8(fixture.readAll());
  if (!readings) text.remove(QRegularExpression(QStringLiteral("《[^》]*》|｜")));
  const QStringList sentences = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QString set = QStringLiteral("<<## Top ##>>\nSentences\nset\n");
  for (int i = 0; i < 100 && !sentences.isEmpty(); ++i) {
    set += sentences[i % sentences.size()] + QStringLiteral(" __\n#$alpha#beta#gamma\n2\n");
  }
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(set.toUtf8());
}

BENCHMARK_CAPTURE(Floor, pdf_100_questions, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Worksheet, pdf_100_questions, "/set.txt", false)->Unit(benchmark::kMillisecond);
// The floor of the sentences is their worksheet without the dictionary's readings.
BENCHMARK_CAPTURE(Worksheet, pdf_100_sentences, "/sentences.txt", false)
    ->Name("Floor/pdf_100_sentences")
    ->Unit(benchmark::kMillisecond);
// The same readings written in the file, for what guessing them adds to printing them.
BENCHMARK_CAPTURE(Worksheet, pdf_100_sentences, "/written.txt", false)
    ->Name("Written/pdf_100_sentences")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Worksheet, pdf_100_sentences, "/sentences.txt", true)
    ->Name("Guessed/pdf_100_sentences")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  g_folder = &folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  std::ofstream set((folder.path() + QStringLiteral("/set.txt")).toStdString(), std::ios::binary);
  set << "<<## Top ##>>\nHundred\nset\n";
  for (int i = 1; i <= 100; ++i) set << "question text " << i << " __\n#$alpha#beta#gamma\n2\n";
  set.close();
  WriteSentences(folder.path() + QStringLiteral("/sentences.txt"), false);
  WriteSentences(folder.path() + QStringLiteral("/written.txt"), true);
  return RunWithRatios(argc, argv);
}
