#pragma once

#include <cstdint>
#include <unordered_map>

// Calendar days as the learner's clock shows them: days since 1970-01-01 in local time.
int LocalDay(std::int64_t unixMilliseconds);

// LocalDay for many times: the offset from UTC is looked up once for each hour, as zones
// change their offsets on the hour.
class LocalDays {
 public:
  int Day(std::int64_t unixMilliseconds);

 private:
  std::unordered_map<std::int64_t, std::int64_t> offsetOfHour_;  // milliseconds east of UTC
};

// The first millisecond of a local day, with the offset from UTC that applies then: a week
// that spans a change to or from summer time has a midnight of each offset.
std::int64_t LocalMidnight(int day);

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

CalendarDate DateOfDay(int day);

// Milliseconds since 1970-01-01 UTC, now.
std::int64_t NowMilliseconds();
