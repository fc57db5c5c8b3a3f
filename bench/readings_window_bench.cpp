// What the learner waits for on opening a 100-question set in the window, its first question
// painted, with the dictionary's readings on, against the same with them off. The
// dictionary is opened before anything is timed, as it is once the readings are on; two
// copies of the set are opened in turn, so that each opening reads and shows a set.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/main_frame.h"
#include "media/reading_module.h"
#include "paint_watcher.h"
#include "ratio_reporter.h"
#include "reading_set.h"
#include "res/command_ids.h"

namespace {

std::string g_sets[2];

void OpenSets(benchmark::State& state, bool guessed) {
  CMainFrame frame;
  if (frame.Action(command_ids::ID_VIEW_GUESSED_READINGS)->isChecked() != guessed) {
    frame.Action(command_ids::ID_VIEW_GUESSED_READINGS)->trigger();
  }
  frame.show();
  int next = 0;
  const auto openNext = [&frame, &next] {
    PaintWatcher().DoAndWaitForPaint(frame.Form(), [&frame, &next] {
      frame.Documents().OpenDocumentFile(g_sets[next]);
      next = 1 - next;
    });
  };
  // The first openings pay for the fonts and the window's first layout.
  openNext();
  openNext();
  for (auto _ : state) openNext();
}

void Floor(benchmark::State& state) { OpenSets(state, false); }
void Readings(benchmark::State& state) { OpenSets(state, true); }

BENCHMARK(Floor)->Name("Floor/open_set_of_100")->Unit(benchmark::kMillisecond);
BENCHMARK(Readings)->Name("Readings/open_set_of_100")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  qputenv("XDG_DATA_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  if (!SystemReadings().dictionary) {
    std::fprintf(stderr, "skipped: no dictionary of readings (%s)\n",
                 SystemReadings().detail.c_str());
    return 0;
  }
  for (int k = 0; k < 2; ++k) {
    g_sets[k] = (folder.path() + QStringLiteral("/set%1.txt").arg(k)).toStdString();
    WriteReadingSet(g_sets[k]);
  }
  return RunWithRatios(argc, argv);
}
