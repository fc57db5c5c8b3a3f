#include "history/review_schedule.h"

#include <algorithm>

Schedule NextSchedule(const Schedule& schedule, const Review& review) {
  Schedule next = schedule;
  if (!schedule.answered) {
    next.memory = fsrs::FirstReview(review.pass);
    next.answered = true;
    next.lastDay = review.day;
    return next;
  }
  // A clock set back gives a day before the last: taken as the same day.
  next.memory =
      fsrs::NextReview(schedule.memory, std::max(review.day - schedule.lastDay, 0), review.pass);
  next.lastDay = std::max(schedule.lastDay, review.day);
  return next;
}

Schedule ScheduleOf(std::span<const Review> reviews) {
  Schedule schedule;
  for (const Review& review : reviews) schedule = NextSchedule(schedule, review);
  return schedule;
}
