// Re-laying the whole form after a zoom step, against showing a question on it: both
// repainted once, on the sample set's window.
#include <QApplication>
#include <QTemporaryDir>

#include "app/main_frame.h"
#include "ratio_reporter.h"

namespace {

CMainFrame* g_frame = nullptr;

void Repaint() { g_frame->Form().repaint(); }

void Floor(benchmark::State& state, int) {
  int question = 0;
  for (auto _ : state) {
    g_frame->View().ShowQuestion(question++ % 14 + 1);
    Repaint();
  }
}

void ZoomStep(benchmark::State& state, int) {
  g_frame->View().ShowQuestion(1);
  bool larger = false;
  for (auto _ : state) {
    larger = !larger;
    g_frame->Form().SetZoom(larger ? 125 : 100);
    Repaint();
  }
  g_frame->Form().SetZoom(100);
}

BENCHMARK_CAPTURE(Floor, show_question, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ZoomStep, show_question, 0)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  CMainFrame frame;
  frame.Documents().OpenDocumentFile(RENDO_SAMPLES "/lesson1.txt");
  frame.show();
  g_frame = &frame;
  return RunWithRatios(argc, argv);
}
