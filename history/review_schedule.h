#pragma once

#include <span>

#include "history/fsrs.h"

// One answer of a question as the scheduler sees it: the local calendar day it was given
// on (days since 1970-01-01) and whether it was right at the first try.
struct Review {
  int day = 0;
  bool pass = false;
};

// Where a question stands after its answers, oldest first.
struct Schedule {
  bool answered = false;  // never answered: due at once
  fsrs::MemoryState memory;
  int dueDay = 0;  // the day it is due again, when answered
  bool DueOn(int day) const { return !answered || dueDay <= day; }
};

Schedule ScheduleOf(std::span<const Review> reviews);
