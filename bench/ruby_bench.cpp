// Laying out and drawing a 100-line question text full of readings, against the same text
// with the marks removed, in the question text's own control.
#include <QApplication>
#include <QPixmap>

#include "ratio_reporter.h"
#include "res/qt_system_font.h"
#include "view/qt_ruby_text_edit.h"

namespace {

// 東京《とうきょう》へ 行《い》きます。 and so on, on every line; or without the marks.
std::string Text(bool readings) {
  const std::string tokyo = "\x93\x8c\x8b\x9e", to = "\x82\xd6", iku = "\x8d\x73";
  const std::string open = readings ? "\x81\x73" : "", close = readings ? "\x81\x74" : "";
  const std::string tokyoReading = readings ? "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4" : "";
  const std::string ikuReading = readings ? "\x82\xa2" : "";
  std::string text;
  for (int i = 0; i < 100; ++i) {
    for (int k = 0; k < 4; ++k) {
      text += tokyo + open + tokyoReading + close + to + " " + iku + open + ikuReading + close +
              "\x82\xab\x82\xdc\x82\xb7\x81\x42";
    }
    text += "\r\n";
  }
  return text;
}

void Draw(benchmark::State& state, bool readings) {
  RubyTextEdit edit(nullptr);
  edit.setFont(SystemFont(12));
  edit.setReadOnly(true);
  edit.setLineWrapMode(QTextEdit::NoWrap);
  edit.resize(430, 120);
  const std::string text = Text(readings);
  QPixmap canvas(edit.size());
  for (auto _ : state) {
    edit.SetRubyText(text);
    edit.render(&canvas);
  }
}

void Floor(benchmark::State& state, int) { Draw(state, false); }
void Readings(benchmark::State& state, int) { Draw(state, true); }

BENCHMARK_CAPTURE(Floor, layout_and_draw_100_lines, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Readings, layout_and_draw_100_lines, 0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv);
}
