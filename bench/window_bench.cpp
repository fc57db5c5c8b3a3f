// The main window with a loaded 100-question set, from construction to its first paint,
// against a bare QMainWindow with as many widgets. With --peak=rendo or --peak=bare it
// builds one window and leaves, for /usr/bin/time -v to read the peak memory.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cstring>
#include <fstream>
#include <memory>

#include "app/main_frame.h"
#include "paint_watcher.h"
#include "ratio_reporter.h"

namespace {

// Times building, showing and first painting a window, once for the program's own frame and once
// for a plain Qt one. main writes the question set into a temporary folder and leaves its path
// here, so this must be filled before RendoWindow runs. Both benchmarks share ShowAndWaitForPaint,
// so they differ only in the window built.
std::string g_setPath;

void ShowAndWaitForPaint(QWidget& window) {
  PaintWatcher().DoAndWaitForPaint(window, [&window] { window.show(); });
}

// The buttons belong to central and central to the window, so dropping the returned pointer frees
// the whole tree.
std::unique_ptr<QMainWindow> BareWindow() {
  auto window = std::make_unique<QMainWindow>();
  auto* central = new QWidget;
  for (int i = 0; i < 24; ++i)
    (new QPushButton(QStringLiteral("%1").arg(i), central))->move(i * 10, i * 5);
  window->setCentralWidget(central);
  window->addToolBar(QStringLiteral("bar"))->addAction(QStringLiteral("a"));
  window->statusBar()->addWidget(new QLabel(QStringLiteral("ready")));
  window->menuBar()->addMenu(QStringLiteral("menu"))->addAction(QStringLiteral("item"));
  window->resize(850, 545);
  return window;
}

std::unique_ptr<CMainFrame> RendoWindow() {
  auto frame = std::make_unique<CMainFrame>();
  frame->Documents().OpenDocumentFile(g_setPath);
  return frame;
}

void Floor(benchmark::State& state, int) {
  for (auto _ : state) {
    auto window = BareWindow();
    // The window dies at the end of each pass, inside the timed loop, so its destruction counts
    // too, as it does in MainWindow.
    ShowAndWaitForPaint(*window);
  }
}

void MainWindow(benchmark::State& state, int) {
  for (auto _ : state) {
    auto window = RendoWindow();
    ShowAndWaitForPaint(*window);
  }
}

BENCHMARK_CAPTURE(Floor, first_paint, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainWindow, first_paint, 0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The platform is read when the QApplication is constructed, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  g_setPath = (folder.path() + QStringLiteral("/set.txt")).toStdString();
  std::ofstream set(g_setPath, std::ios::binary);
  set << "<<## Top ##>>\nHundred\nset\n";
  for (int i = 1; i <= 100; ++i) set << "question " << i << " __\n#a#b#c#d\n2\n";
  // Flushes the set to disk before a window opens it by path; the stream itself lives until main
  // returns.
  set.close();

  if (argc == 2 && std::strncmp(argv[1], "--peak=", 7) == 0) {
    // Skips the seven characters of the prefix; a value other than rendo builds the bare window.
    const bool rendo = std::strcmp(argv[1] + 7, "rendo") == 0;
    std::unique_ptr<QWidget> window;
    if (rendo) {
      window = RendoWindow();
    } else {
      window = BareWindow();
    }
    ShowAndWaitForPaint(*window);
    return 0;
  }
  return RunWithRatios(argc, argv);
}
