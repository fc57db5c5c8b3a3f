// The chart module: the rate chart drawn with Qt Charts, loaded by the program on the first
// results window.
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <span>

#include "app/chart_module_entries.h"
#include "history/local_day.h"
#include "media/module_entry.h"

namespace {

constexpr int kDaysBetweenLabels = 5;
// Room around the plot's edges, so that a point on the first or last day, at 0 % or at
// 100 %, is drawn whole rather than cut at the edge: half a day, and some percent.
constexpr double kDayMargin = 0.5;
constexpr double kPercentMargin = 8;

QString DateLabel(int day) {
  const CalendarDate date = DateOfDay(day);
  return QStringLiteral("%1/%2").arg(date.month).arg(date.day);
}

// Days as numbers, each labelled date under its own point: the last label is today's.
QCategoryAxis* DaysAxis(std::span<const RendoDayRate> rates, QChart* chart) {
  auto* days = new QCategoryAxis(chart);
  days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  if (rates.empty()) return days;
  const int first = rates.front().day;
  const int last = rates.back().day;
  days->setRange(first - kDayMargin, last + kDayMargin);
  days->setStartValue(first - kDayMargin);
  for (int day = last - (last - first) / kDaysBetweenLabels * kDaysBetweenLabels; day <= last;
       day += kDaysBetweenLabels) {
    days->append(DateLabel(day), day);
  }
  return days;
}

QValueAxis* PercentAxis(QChart* chart) {
  auto* percent = new QValueAxis(chart);
  percent->setRange(-kPercentMargin, 100 + kPercentMargin);
  percent->setTickType(QValueAxis::TicksDynamic);  // 0 % to 100 %, not the margins
  percent->setTickAnchor(0);
  percent->setTickInterval(25);
  percent->setLabelFormat(QStringLiteral("%d%%"));
  return percent;
}

QWidget* MakeChart(std::span<const RendoDayRate> rates, const QString& title, QWidget* parent) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  auto* line = new QLineSeries(chart);
  auto* points = new QScatterSeries(chart);
  points->setMarkerSize(7);
  for (const RendoDayRate& rate : rates) {
    if (rate.answers == 0) continue;  // a day without answers has no rate
    const double percent = 100.0 * rate.first_try / rate.answers;
    line->append(rate.day, percent);
    points->append(rate.day, percent);
  }
  chart->addSeries(line);
  chart->addSeries(points);
  QCategoryAxis* days = DaysAxis(rates, chart);
  QValueAxis* percent = PercentAxis(chart);
  chart->addAxis(days, Qt::AlignBottom);
  chart->addAxis(percent, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(line), static_cast<QAbstractSeries*>(points)}) {
    series->attachAxis(days);
    series->attachAxis(percent);
  }
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(220);
  return view;
}

const RendoChartEntries kEntries = {
    .create = [](const RendoDayRate* rates, size_t count, const char* title,
                 void* parent) -> void* {
      return MakeChart(std::span(rates, count), QString::fromUtf8(title),
                       static_cast<QWidget*>(parent));
    },
};

}  // namespace

RENDO_MODULE_VERSION_ENTRY

RENDO_MODULE_ENTRY const void* rendo_chart_entries() { return &kEntries; }
