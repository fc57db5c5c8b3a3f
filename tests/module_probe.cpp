// Loads one of the program's run-time modules through the program's own code, as the first
// sound, print or results window does, and prints what the learner is told about it, or
// "loaded". Copied into a folder of a test's, with the modules of the test's beside it.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/rate_chart.h"
#include "media/sound_module.h"
#include "print/qt_printer_module.h"
#include "recording_message_box.h"
#include "res/qt_translation.h"
#include "text/qt_cp932.h"

namespace {

QString SoundProblem() {
  RecordingMessageBox box;
  ModuleSoundDevice device(box);
  device.Open("none.wav");
  return box.shown.empty() ? QString() : FromCp932(Cp932(box.shown.front()));
}

QString PrintProblem() {
  ModulePrinter printer(nullptr);
  printer.SetDialog([](QPrinter&) { return false; });  // the module's dialog, answered
  if (!printer.ShowPrintDialog()) return {};
  if (printer.StartDoc("probe")) return QStringLiteral("started without a module");
  return FromCp932(Cp932(printer.FailureText()));
}

QString ChartProblem() {
  const std::unique_ptr<QWidget> chart(
      MakeRateChart({{1, 2, 1}, {2, 2, 2}}, QStringLiteral("probe"), nullptr));
  const auto* label = qobject_cast<const QLabel*>(chart.get());
  return label == nullptr ? QString() : label->text();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallTranslations(QLocale::system().uiLanguages());
  if (argc != 2) return 2;
  const std::string_view module = argv[1];
  const QString problem = module == "sound"   ? SoundProblem()
                          : module == "print" ? PrintProblem()
                                              : ChartProblem();
  std::puts(problem.isEmpty() ? "loaded" : problem.toUtf8().constData());
  return 0;
}
