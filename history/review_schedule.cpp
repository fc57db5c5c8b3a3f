#include "history/review_schedule.h"

#include <algorithm>

Schedule ScheduleOf(std::span<const Review> reviews) {
  Schedule schedule;
  int lastDay = 0;
  for (const Review& review : reviews) {
    if (!schedule.answered) {
      schedule.memory = fsrs::FirstReview(review.pass);
      schedule.answered = true;
    } else {
      // A clock set back gives a day before the last: taken as the same day.
      schedule.memory =
          fsrs::NextReview(schedule.memory, std::max(review.day - lastDay, 0), review.pass);
    }
    lastDay = std::max(lastDay, review.day);
    schedule.dueDay = lastDay + fsrs::IntervalDays(schedule.memory.stability);
  }
  return schedule;
}
