// A 100-question set with a picture to each question exported to Moodle XML, against the
// same set's worksheet written as a PDF: the floor is the worksheet.
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <filesystem>
#include <fstream>

#include "app/export_command.h"
#include "app/worksheet_command.h"
#include "ratio_reporter.h"

namespace {

// Set by main before the benchmarks run and valid until main returns, since the folder is a local
// there.
QTemporaryDir* g_folder = nullptr;

QString InFolder(const char* name) {
  return g_folder->path() + QLatin1Char('/') + QLatin1String(name);
}

void Floor(benchmark::State& state, int) {
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  // The last value is force: the PDF is there from the second pass on, and without force
  // RunWorksheet would return 1.
  const WorksheetRequest request{{InFolder("set.txt")}, InFolder("set.pdf"), QPageSize::A4, true};
  for (auto _ : state) {
    if (RunWorksheet(request, outStream, errStream) != 0) state.SkipWithError("no worksheet");
  }
}

void Export(benchmark::State& state, int) {
  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  const ExportRequest request{
      ExportRequest::Format::kMoodleXml, {InFolder("set.txt")}, InFolder("set.xml"), true};
  for (auto _ : state) {
    if (RunExport(request, outStream, errStream) != 0) state.SkipWithError("no export");
  }
}

BENCHMARK_CAPTURE(Floor, moodle_100_pictures, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, moodle_100_pictures, 0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QGuiApplication, which picks its platform plugin when constructed; no display
  // is needed then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  g_folder = &folder;
  QGuiApplication app(argc, argv);
  std::ofstream set(InFolder("set.txt").toStdString(), std::ios::binary);
  set << "<<## Top ##>>\nHundred\nset\n";
  for (int i = 1; i <= 100; ++i) {
    set << "question text " << i << " __\n#alpha#beta#gamma\n2\n";
    char name[32];
    // Pads to at least two digits: 1 gives set_01.bmp, 100 gives set_100.bmp. The slash joins the
    // name to the folder's path.
    std::snprintf(name, sizeof name, "/set_%.2d.bmp", i);
    std::filesystem::copy_file(RENDO_SAMPLES "/media/lesson1_01.bmp",
                               folder.path().toStdString() + name);
  }
  // Flushes the text to the file, since the benchmarks open set.txt by name while this stream
  // still exists.
  set.close();
  return RunWithRatios(argc, argv);
}
