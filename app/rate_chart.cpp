#include "app/rate_chart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>
#include <cmath>

#include "app/chart_module_entries.h"
#include "history/local_day.h"
#include "media/module_loader.h"
#include "media/qt_module_problem.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"

namespace {

// Loaded once, on first use, and kept until the program ends.
const LoadedModule& Module() {
  static const LoadedModule module = LoadModule("rendo-chart.so", kChartEntriesSymbol);
  return module;
}

// The module's chart view is a chart to a screen reader, not a blank filler.
QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QChartView")) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
}

}  // namespace

QString RateFigures(const std::vector<DayRate>& rates) {
  QStringList figures;
  for (const DayRate& rate : rates) {
    if (rate.answers == 0) continue;  // not drawn: a day without answers has no rate
    const CalendarDate date = DateOfDay(rate.day);
    const long percent = std::lround(100.0 * rate.firstTry / rate.answers);
    figures << Tr(ui_words::kRateOfDay).arg(date.month).arg(date.day).arg(percent);
  }
  return figures.isEmpty() ? Tr(ui_words::kNoRates) : figures.join(Tr(ui_words::kChoiceSeparator));
}

QWidget* MakeRateChart(const std::vector<DayRate>& rates, const QString& title, QWidget* parent) {
  if (const auto* entries = EntriesOf<RendoChartEntries>(Module())) {
    static const bool installed = (QAccessible::installFactory(ChartFactory), true);
    Q_UNUSED(installed);
    std::vector<RendoDayRate> points;
    points.reserve(rates.size());
    for (const DayRate& rate : rates) points.push_back({rate.day, rate.answers, rate.firstTry});
    auto* chart = static_cast<QWidget*>(
        entries->create(points.data(), points.size(), title.toUtf8().constData(), parent));
    // A picture to the eye; to a screen reader, reached by Tab, its title and its figures.
    chart->setAccessibleName(title);
    chart->setAccessibleDescription(RateFigures(rates));
    chart->setFocusPolicy(Qt::TabFocus);
    return chart;
  }
  auto* missing = new QLabel(ModuleProblem(Module(), ui_words::kChartModule), parent);
  missing->setTextFormat(Qt::PlainText);
  missing->setWordWrap(true);
  return missing;
}
