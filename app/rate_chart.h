#pragma once

#include <vector>

#include "history/set_history.h"

class QString;
class QWidget;

// The first-try rate of each day as a chart. The chart library lives in a module that is
// loaded when the first chart is shown, so that a start pays nothing for it; without the
// module the window says so in place of the chart. The chart is reached by Tab, named by
// its title and described by its figures.
QWidget* MakeRateChart(const std::vector<DayRate>& rates, const QString& title, QWidget* parent);

// What the chart draws, in words: each day that has answers, with its rate.
QString RateFigures(const std::vector<DayRate>& rates);
