#include <gtest/gtest.h>

#include "history/local_day.h"
#include "time_zone.h"

namespace {

// Times near local midnight, where a day worked out in UTC, or with the offset of the
// other side of a change to summer time, falls on the wrong date.
struct DayCase {
  const char* zone;
  std::int64_t at;
  int day;
};
const DayCase kDays[] = {
    {kTokyo, UtcMs(2024, 3, 10, 14, 30), DayOf(2024, 3, 10)},  // 23:30
    {kTokyo, UtcMs(2024, 3, 10, 15, 30), DayOf(2024, 3, 11)},  // 00:30, still the 10th in UTC
    {kNewYork, UtcMs(2024, 3, 10, 4, 30), DayOf(2024, 3, 9)},  // 23:30 EST
    {kNewYork, UtcMs(2024, 3, 10, 5, 30), DayOf(2024, 3, 10)},
    {kNewYork, UtcMs(2024, 3, 11, 3, 30), DayOf(2024, 3, 10)},  // 23:30 EDT
    {kNewYork, UtcMs(2024, 3, 11, 4, 30), DayOf(2024, 3, 11)},  // 00:30 EDT, 23:30 in EST
    {kNewYork, UtcMs(2024, 11, 4, 4, 30), DayOf(2024, 11, 3)},  // 23:30 EST, 00:30 in EDT
    {kBerlin, UtcMs(2024, 3, 31, 22, 30), DayOf(2024, 4, 1)},   // 00:30 CEST, 23:30 in CET
};

TEST(LocalDay, IsTheDateOnTheLearnersClockInEachZoneAndAcrossSummerTime) {
  for (const DayCase& c : kDays) {
    const InTimeZone zone(c.zone);
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.at);
    EXPECT_EQ(LocalDay(c.at), c.day);
    EXPECT_EQ(LocalDays().Day(c.at), c.day);
  }
}

TEST(LocalDay, ManyTimesAcrossSummerTimeAgreeWithOneAtATime) {
  const struct {
    const char* zone;
    std::int64_t from;
  } spans[] = {{kNewYork, UtcMs(2024, 3, 8)}, {kBerlin, UtcMs(2024, 3, 29)}};
  for (const auto& span : spans) {
    const InTimeZone zone(span.zone);
    LocalDays calendar;
    for (std::int64_t at = span.from; at < span.from + 5 * 86400000; at += 15 * 60000) {
      EXPECT_EQ(calendar.Day(at), LocalDay(at)) << span.zone << " " << at;
    }
  }
}

TEST(LocalDay, MidnightHasTheOffsetOfItsOwnDay) {
  const struct {
    const char* zone;
    int day;
    std::int64_t midnight;
  } cases[] = {
      {kTokyo, DayOf(2024, 3, 11), UtcMs(2024, 3, 10, 15)},
      {kNewYork, DayOf(2024, 3, 10), UtcMs(2024, 3, 10, 5)},  // EST
      {kNewYork, DayOf(2024, 3, 11), UtcMs(2024, 3, 11, 4)},  // EDT
      {kNewYork, DayOf(2024, 11, 4), UtcMs(2024, 11, 4, 5)},  // EST again
  };
  for (const auto& c : cases) {
    const InTimeZone zone(c.zone);
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.day);
    EXPECT_EQ(LocalMidnight(c.day), c.midnight);
    EXPECT_EQ(LocalDay(c.midnight), c.day);
    EXPECT_EQ(LocalDay(c.midnight - 1), c.day - 1);
  }
}

}  // namespace
