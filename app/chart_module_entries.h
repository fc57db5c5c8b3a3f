#pragma once

#include <stddef.h>

// The chart module's table (app/chart_module_entry.cpp), as the program calls it
// (app/rate_chart.cpp).
extern "C" {
// One day's first-try rate: the day as history/local_day.h counts days.
struct RendoDayRate {
  int day;
  int answers;
  int first_try;
};

struct RendoChartEntries {
  // The chart as a new QWidget* under parent (a QWidget*); the title is UTF-8.
  void* (*create)(const RendoDayRate* rates, size_t count, const char* title, void* parent);
};
}

inline constexpr char kChartEntriesSymbol[] = "rendo_chart_entries";
