#pragma once

#include <span>

#include "history/fsrs.h"

// One answer of a question as the scheduler sees it: the local calendar day it was given
// on (days since 1970-01-01) and whether it was right at the first try.
struct Review {
  int day = 0;
  bool pass = false;
};

// Where a question stands after its answers.
struct Schedule {
  bool answered = false;  // never answered: due at once
  fsrs::MemoryState memory;
  int lastDay = 0;  // of the latest answer
  int DueDay() const { return lastDay + fsrs::IntervalDays(memory.stability); }
  bool DueOn(int day) const { return !answered || DueDay() <= day; }
};

// The schedule after one more answer.
Schedule NextSchedule(const Schedule& schedule, const Review& review);
// After the answers, oldest first.
Schedule ScheduleOf(std::span<const Review> reviews);
