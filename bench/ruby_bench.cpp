// The readings' cost: a 100-line question text full of readings against the same text
// without the marks, in the question text's own control; and N reading marks on one line
// against 2N, on screen, in rendo --check, on the worksheet and in the core's parser and
// layout alone, where linear work costs twice as much (a ratio near 2) and a quadratic scan
// four times.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <fstream>

#include "app/check_command.h"
#include "app/worksheet_command.h"
#include "ratio_reporter.h"
#include "res/qt_system_font.h"
#include "text/qt_line_breaks.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"
#include "view/qt_ruby_text_edit.h"

namespace {

QTemporaryDir* g_folder = nullptr;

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

// n times 漢《かん》 on one line.
std::string Marks(int n) {
  std::string line;
  for (int i = 0; i < n; ++i) line += "\x8a\xbf\x81\x73\x82\xa9\x82\xf1\x81\x74";
  return line;
}

// A set whose one question is a line of n marks: "《" alone for the checker (each one
// unclosed, as a mistyped file has them), readings for the worksheet.
QString SetFile(const char* name, const std::string& line) {
  const QString path = g_folder->path() + QLatin1Char('/') + QLatin1String(name);
  std::ofstream(path.toStdString(), std::ios::binary)
      << "<<## Top ##>>\r\nT\r\nset\r\n"
      << line << " __\r\n#a#b\r\n1\r\n<<## End ##>>\r\n";
  return path;
}

void Draw(benchmark::State& state, const std::string& text) {
  RubyTextEdit edit(nullptr);
  edit.setFont(SystemFont(12));
  edit.setReadOnly(true);
  edit.setLineWrapMode(QTextEdit::NoWrap);
  edit.resize(430, 120);
  QPixmap canvas(edit.size());
  for (auto _ : state) {
    edit.SetRubyText(text);
    edit.render(&canvas);
  }
}

void Check(benchmark::State& state, int n) {
  std::string opens;
  for (int i = 0; i < n; ++i) opens += "\x81\x73";
  const QStringList files{SetFile("check.txt", opens)};
  for (auto _ : state) {
    QString output;
    QTextStream out(&output);
    RunCheck(files, out);
  }
}

void Print(benchmark::State& state, int n) {
  const QString set = SetFile("sheet.txt", Marks(n));
  const WorksheetRequest request{
      {set}, g_folder->path() + QStringLiteral("/sheet.pdf"), QPageSize::A4, true, true};
  for (auto _ : state) {
    QString text;
    QTextStream out(&text), err(&text);
    RunWorksheet(request, out, err);
  }
}

// What a line goes through before it is drawn, checked or printed, broken at 40 bytes'
// width: the marks alone (each "《" unclosed), or readings.
class ByteWidths : public ruby::WidthMeasure {
 public:
  double BaseWidth(std::string_view text) override { return static_cast<double>(text.size()); }
  double ReadingWidth(std::string_view text) override { return text.size() / 2.0; }
};
void Core(benchmark::State& state, const std::string& line) {
  ByteWidths widths;
  QtLineBreaks breaks;  // the worksheet's
  for (auto _ : state) {
    benchmark::DoNotOptimize(ruby::Split(line));
    benchmark::DoNotOptimize(ruby::Faults(line));
    benchmark::DoNotOptimize(ruby::LayOutRuby(line, widths, breaks, true, 40));
  }
}
std::string Opens(int n) {
  std::string line = "\x8a\xbf";
  for (int i = 0; i < n; ++i) line += "\x81\x73";
  return line;
}

constexpr int kScreenMarks = 4000, kCheckMarks = 160000, kSheetMarks = 2000;
constexpr int kCoreMarks = 30000;

void Floor(benchmark::State& state, int which) {
  switch (which) {
    case 0:
      Draw(state, Text(false));
      break;
    case 1:
      Draw(state, Marks(kScreenMarks));
      break;
    case 2:
      Check(state, kCheckMarks);
      break;
    case 3:
      Print(state, kSheetMarks);
      break;
    case 4:
      Core(state, Opens(kCoreMarks));
      break;
    default:
      Core(state, Marks(kCoreMarks));
      break;
  }
}
void Readings(benchmark::State& state, int) { Draw(state, Text(true)); }
void Doubled(benchmark::State& state, int which) {
  switch (which) {
    case 1:
      Draw(state, Marks(2 * kScreenMarks));
      break;
    case 2:
      Check(state, 2 * kCheckMarks);
      break;
    case 3:
      Print(state, 2 * kSheetMarks);
      break;
    case 4:
      Core(state, Opens(2 * kCoreMarks));
      break;
    default:
      Core(state, Marks(2 * kCoreMarks));
      break;
  }
}

BENCHMARK_CAPTURE(Floor, layout_and_draw_100_lines, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Readings, layout_and_draw_100_lines, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, screen_marks_on_one_line, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Doubled, screen_marks_on_one_line, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, check_marks_on_one_line, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Doubled, check_marks_on_one_line, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, worksheet_marks_on_one_line, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Doubled, worksheet_marks_on_one_line, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, core_opens_on_one_line, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Doubled, core_opens_on_one_line, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, core_readings_on_one_line, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Doubled, core_readings_on_one_line, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir folder;
  g_folder = &folder;
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  QApplication app(argc, argv);
  return RunWithRatios(argc, argv);
}
