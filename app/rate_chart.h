#pragma once

#include <vector>

#include "history/set_history.h"

class QString;
class QWidget;

// The first-try rate of each day as a chart. The chart library lives in a module that is
// loaded when the first chart is shown, so that a start pays nothing for it; without the
// module the window says so in place of the chart.
QWidget* MakeRateChart(const std::vector<DayRate>& rates, const QString& title, QWidget* parent);
