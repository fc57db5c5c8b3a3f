#pragma once

#include <cstdint>

// Calendar days as the learner's clock shows them: days since 1970-01-01 in local time.
int LocalDay(std::int64_t unixMilliseconds);

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

CalendarDate DateOfDay(int day);

// Milliseconds since 1970-01-01 UTC, now.
std::int64_t NowMilliseconds();
