#include <gtest/gtest.h>

#include <vector>

#include "history/fsrs.h"
#include "history/local_day.h"
#include "history/question_identity.h"
#include "history/review_schedule.h"

namespace {

// Worked by hand from the FSRS-5 formulas and default parameters: a pass on day 0, a
// pass 3 days later, a lapse 17 days after that and another the same day, then passes
// a day and three days later.
struct Step {
  int day;
  bool pass;
  double stability, difficulty;
  int interval;
};
const Step kSteps[] = {
    {0, true, 3.1730, 5.2824, 3},   {3, true, 10.7389, 5.2730, 11}, {20, false, 2.4153, 6.7906, 2},
    {20, false, 1.2101, 7.8109, 1}, {21, true, 2.8074, 7.7898, 3},  {24, true, 7.0647, 7.7688, 7},
};

TEST(Fsrs, PassesAndLapsesMoveStabilityAndDifficultyAsTheFormulasSay) {
  std::vector<Review> reviews;
  for (const Step& step : kSteps) {
    reviews.push_back({step.day, step.pass});
    const Schedule schedule = ScheduleOf(reviews);
    SCOPED_TRACE(step.day);
    EXPECT_NEAR(schedule.memory.stability, step.stability, 5e-5);
    EXPECT_NEAR(schedule.memory.difficulty, step.difficulty, 5e-5);
    EXPECT_EQ(fsrs::IntervalDays(schedule.memory.stability), step.interval);
    EXPECT_EQ(schedule.DueDay(), step.day + step.interval);
  }
}

TEST(Fsrs, FirstLapseAndTheForgettingCurve) {
  const fsrs::MemoryState lapse = fsrs::FirstReview(false);
  EXPECT_DOUBLE_EQ(lapse.stability, 0.40255);
  EXPECT_DOUBLE_EQ(lapse.difficulty, 7.1949);
  EXPECT_EQ(fsrs::IntervalDays(lapse.stability), 1);  // never less than a day
  // Recall is 90 % after `stability` days, whatever the stability.
  EXPECT_NEAR(fsrs::Retrievability(10, 10), 0.9, 1e-12);
  EXPECT_NEAR(fsrs::Retrievability(0, 3), 1.0, 1e-12);
  EXPECT_EQ(fsrs::IntervalDays(1e9), 36500);
  // A second lapse a month later would leave 0.9386 by the forgetting formula; no lapse
  // leaves more than a same-day one would: 0.40255 / e^(w17 w18) = 0.28595.
  const fsrs::MemoryState again = fsrs::NextReview(lapse, 30, false);
  EXPECT_NEAR(again.stability, 0.28595, 5e-5);
  EXPECT_NEAR(again.difficulty, 8.0828, 5e-5);
}

// The published reference of the FSRS-5 defaults (ts-fsrs, __tests__/FSRS-5.test.ts, its
// "memory state" case): Again, then Good on days 0, 0, 1, 4, 12 and 33 leave stability
// 48.717 and difficulty 7.0866, to four places.
TEST(Fsrs, MatchesThePublishedMemoryStateOfTheDefaults) {
  const std::vector<Review> reviews = {{0, false}, {0, true},  {0, true}, {1, true},
                                       {4, true},  {12, true}, {33, true}};
  const Schedule schedule = ScheduleOf(reviews);
  EXPECT_NEAR(schedule.memory.stability, 48.717, 5e-5);
  EXPECT_NEAR(schedule.memory.difficulty, 7.0866, 5e-5);
}

// The same file's "ivl_history": Good six times, Again twice, Good five times, each review
// on the day the one before fell due, gives the intervals 0, 4, 14, 44, 125, 328, 0, 0, 7,
// 16, 34, 71, 142. A 0 is a step of minutes there, so the next review is on the same day;
// here a day is the least interval, so those are not compared.
TEST(Fsrs, MatchesThePublishedIntervalsOfTheDefaults) {
  const struct {
    bool pass;
    int interval;  // 0: a step within the day in the reference
  } steps[] = {{true, 0},  {true, 4}, {true, 14}, {true, 44}, {true, 125}, {true, 328}, {false, 0},
               {false, 0}, {true, 7}, {true, 16}, {true, 34}, {true, 71},  {true, 142}};
  Schedule schedule;
  int day = 0;
  for (const auto& step : steps) {
    schedule = NextSchedule(schedule, {day, step.pass});
    if (step.interval == 0) continue;
    SCOPED_TRACE(day);
    EXPECT_EQ(fsrs::IntervalDays(schedule.memory.stability), step.interval);
    day = schedule.DueDay();
  }
}

TEST(Fsrs, NeverAnsweredIsDueAndAClockSetBackCountsAsTheSameDay) {
  EXPECT_TRUE(ScheduleOf({}).DueOn(0));
  const std::vector<Review> back = {{10, true}, {8, true}};
  const std::vector<Review> same = {{10, true}, {10, true}};
  EXPECT_DOUBLE_EQ(ScheduleOf(back).memory.stability, ScheduleOf(same).memory.stability);
  EXPECT_DOUBLE_EQ(ScheduleOf(back).memory.difficulty, ScheduleOf(same).memory.difficulty);
  // The last review day stays where it was, and with it the day the question is due.
  EXPECT_EQ(ScheduleOf(back).lastDay, 10);
  EXPECT_EQ(ScheduleOf(back).DueDay(), ScheduleOf(same).DueDay());
  EXPECT_FALSE(ScheduleOf(back).DueOn(10));
}

TEST(QuestionIdentity, FnvOfTheThreeLinesEachEndedByNul) {
  // FNV-1a 64 of three NUL bytes, and of the bytes of a question with its NULs.
  EXPECT_EQ(QuestionIdentity("", "", ""), 0xd94d12186c0f2fb7ULL);
  EXPECT_EQ(QuestionIdentity("A __ B\r\n", "#$x#y", "1"), 0xfa6a30ee0ceb9723ULL);
  // Bytes moved from one line to the next make another question.
  EXPECT_NE(QuestionIdentity("ab", "c", "1"), QuestionIdentity("a", "bc", "1"));
  EXPECT_NE(QuestionIdentity("A __", "#x#y", "1"), QuestionIdentity("A __", "#x#y", "2"));
}

TEST(LocalDay, CalendarDatesOfDayNumbers) {
  EXPECT_EQ(DateOfDay(0).year, 1970);
  const CalendarDate leap = DateOfDay(19782);  // 2024-02-29
  EXPECT_EQ(leap.year, 2024);
  EXPECT_EQ(leap.month, 2);
  EXPECT_EQ(leap.day, 29);
  const CalendarDate last = DateOfDay(2932896);
  EXPECT_EQ(last.year, 9999);
  EXPECT_EQ(last.month, 12);
  EXPECT_EQ(last.day, 31);
  // Wild times from a hand-edited file stay within the calendar.
  EXPECT_LE(LocalDay(INT64_MAX), 2932897);
  EXPECT_GE(LocalDay(INT64_MIN), -719529);
}

}  // namespace
