// The chart module: the rate chart drawn with Qt Charts, loaded by the program on the first
// results window.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <span>

#include "app/chart_module_entries.h"
#include "history/local_day.h"
#include "media/module_entry.h"

namespace {

QDateTime NoonOf(int day) {
  const CalendarDate date = DateOfDay(day);
  return QDateTime(QDate(date.year, date.month, date.day), QTime(12, 0));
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
    const double x = static_cast<double>(NoonOf(rate.day).toMSecsSinceEpoch());
    const double percent = 100.0 * rate.first_try / rate.answers;
    line->append(x, percent);
    points->append(x, percent);
  }
  chart->addSeries(line);
  chart->addSeries(points);
  auto* days = new QDateTimeAxis(chart);
  days->setFormat(QStringLiteral("M/d"));
  days->setTickCount(6);
  if (!rates.empty()) days->setRange(NoonOf(rates.front().day), NoonOf(rates.back().day));
  auto* percent = new QValueAxis(chart);
  percent->setRange(0, 100);
  percent->setLabelFormat(QStringLiteral("%d%%"));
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
