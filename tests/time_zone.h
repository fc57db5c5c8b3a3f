#pragma once

#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <optional>
#include <string>

// The learner's clock in another time zone for as long as the object lives; the zone of
// before is put back after.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone) {
    if (const char* before = ::getenv("TZ")) before_ = before;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~InTimeZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  InTimeZone(const InTimeZone&) = delete;
  InTimeZone& operator=(const InTimeZone&) = delete;

 private:
  std::optional<std::string> before_;
};

// Zones in the POSIX form, so that no zone database is needed: one without summer time;
// one west of UTC whose summer time begins on 2024-03-10 at 07:00 UTC and ends on
// 2024-11-03 at 06:00 UTC; one east of UTC whose summer time begins on 2024-03-31 at
// 01:00 UTC, a day on which its midnight falls at 22:00 UTC.
inline constexpr char kTokyo[] = "JST-9";
inline constexpr char kNewYork[] = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr char kBerlin[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// Milliseconds since 1970-01-01 UTC of a UTC date and time.
inline std::int64_t UtcMs(int year, int month, int day, int hour = 0, int minute = 0) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  return std::int64_t{::timegm(&utc)} * 1000;
}

// The day number of a calendar date, as the history counts days.
inline int DayOf(int year, int month, int day) {
  return static_cast<int>(UtcMs(year, month, day) / 86400000);
}
