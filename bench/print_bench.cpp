// The worksheet of a 100-question set printed to PDF, against Qt drawing the same number of
// texts into a PDF without the worksheet's layout.
#include <QApplication>
#include <QPainter>
#include <QPrinter>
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

void Worksheet(benchmark::State& state, int) {
  // The frame and the loaded set are made once, outside the loop, so only the print command is
  // timed.
  CMainFrame frame;
  frame.Documents().OpenDocumentFile((g_folder->path() + QStringLiteral("/set.txt")).toStdString());
  frame.Printer().SetDialog([](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
    return true;
  });
  for (auto _ : state) frame.OnCommand(ui_words::ID_FILE_PRINT);
}

// Both cases share the name after the slash, which is how the reporter finds the floor to divide
// by.
BENCHMARK_CAPTURE(Floor, pdf_100_questions, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Worksheet, pdf_100_questions, 0)->Unit(benchmark::kMillisecond);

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
  // Closing flushes the set to disk before the worksheet benchmark opens it.
  set.close();
  return RunWithRatios(argc, argv);
}
