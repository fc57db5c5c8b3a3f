/*
 * Converts between Unix milliseconds, local calendar days numbered from 1970-01-01, and dates. The
 * time zone comes from the C library, while the date arithmetic is done here on integers, with
 * DateOfDay undoing DaysFromCivil.
 */
#include "history/local_day.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, so that a leap day falls at its end. 1970-01-01 becomes year
  // 1969 with era 4, yoe 369, doy 306 and doe 135080, which gives 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Years 0..9999 are all a history can mean; a wild value from a hand-edited file stays
// within them rather than overflowing.
std::int64_t ClampedSeconds(std::int64_t unixMilliseconds) {
  constexpr std::int64_t kLimit = 253402300799LL;  // 9999-12-31T23:59:59Z
  return std::clamp<std::int64_t>(unixMilliseconds / 1000, -62167219200LL, kLimit);
}

int DayOfSeconds(std::int64_t seconds) {
  // Rounds down, where plain division would round towards zero: second -1 gives -86400 / 86400 =
  // day -1, not 0.
  return static_cast<int>((seconds >= 0 ? seconds : seconds - 86399) / 86400);
}

}  // namespace

int LocalDay(std::int64_t unixMilliseconds) {
  const std::time_t seconds = static_cast<std::time_t>(ClampedSeconds(unixMilliseconds));
  std::tm local{};
  // Without a local time the UTC day stands in.
  if (::localtime_r(&seconds, &local) == nullptr) return DayOfSeconds(seconds);
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int LocalDays::Day(std::int64_t unixMilliseconds) {
  const std::int64_t seconds = ClampedSeconds(unixMilliseconds);
  const std::int64_t hour = (seconds >= 0 ? seconds : seconds - 3599) / 3600;
  // One time zone lookup serves all times in the same UTC hour, which pays when a long history is
  // replayed. If the lookup fails, the offset stays 0, meaning UTC.
  auto [entry, added] = offsetOfHour_.try_emplace(hour, 0);
  if (added) {
    const std::time_t start = static_cast<std::time_t>(hour * 3600);
    std::tm local{};
    if (::localtime_r(&start, &local) != nullptr) entry->second = local.tm_gmtoff;
  }
  return DayOfSeconds(seconds + entry->second);
}

std::int64_t LocalMidnight(int day) {
  const CalendarDate date = DateOfDay(day);
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_isdst = -1;  // whichever applies at that time; a skipped midnight moves on
  const std::time_t seconds = std::mktime(&local);
  // When mktime cannot convert the date, midnight UTC of that day is returned.
  if (seconds == static_cast<std::time_t>(-1)) return std::int64_t{day} * 86400 * 1000;
  return std::int64_t{seconds} * 1000;
}

CalendarDate DateOfDay(int day) {
  const int z = day + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  // The subtractions take out the leap days, so that dividing by 365 gives the year of the era.
  // For day 0, doe 135080 gives yoe 369, doy 306 and mp 10, hence 1 January 1970.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

std::int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
