#include "history/local_day.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

}  // namespace

int LocalDay(std::int64_t unixMilliseconds) {
  // Years 0..9999 are all a history can mean; a wild value from a hand-edited file stays
  // within them rather than overflowing.
  constexpr std::int64_t kLimit = 253402300799LL;  // 9999-12-31T23:59:59Z
  const std::time_t seconds = static_cast<std::time_t>(
      std::clamp<std::int64_t>(unixMilliseconds / 1000, -62167219200LL, kLimit));
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) {
    return static_cast<int>(seconds / 86400);
  }
  return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CalendarDate DateOfDay(int day) {
  const int z = day + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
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
