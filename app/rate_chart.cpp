#include "app/rate_chart.h"

#include <QLabel>

#include "app/chart_module_entries.h"
#include "media/module_loader.h"
#include "media/qt_module_problem.h"
#include "res/ui_words.h"

namespace {

// Loaded once, on first use, and kept until the program ends.
const LoadedModule& Module() {
  static const LoadedModule module = LoadModule("rendo-chart.so", kChartEntriesSymbol);
  return module;
}

}  // namespace

QWidget* MakeRateChart(const std::vector<DayRate>& rates, const QString& title, QWidget* parent) {
  if (const auto* entries = EntriesOf<RendoChartEntries>(Module())) {
    std::vector<RendoDayRate> points;
    points.reserve(rates.size());
    for (const DayRate& rate : rates) points.push_back({rate.day, rate.answers, rate.firstTry});
    return static_cast<QWidget*>(
        entries->create(points.data(), points.size(), title.toUtf8().constData(), parent));
  }
  auto* missing = new QLabel(ModuleProblem(Module(), ui_words::kChartModule), parent);
  missing->setTextFormat(Qt::PlainText);
  missing->setWordWrap(true);
  return missing;
}
