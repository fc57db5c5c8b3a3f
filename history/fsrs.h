#pragma once

// The FSRS-5 memory model with its published default parameters, graded pass or fail
// only: a pass (right at the first try) is "Good", a fail "Again". Days are whole
// calendar days; a review on the day of the last one uses the model's same-day rule.
namespace fsrs {

inline constexpr double kDesiredRetention = 0.9;

struct MemoryState {
  double stability = 0;   // days until recall falls to 90 %
  double difficulty = 0;  // 1..10
};

MemoryState FirstReview(bool pass);
MemoryState NextReview(const MemoryState& state, int elapsedDays, bool pass);

// Probability of recall elapsedDays after a review.
double Retrievability(double elapsedDays, double stability);

// Days until recall falls to the retention asked for, at least 1 and at most 100 years.
int IntervalDays(double stability, double retention = kDesiredRetention);

}  // namespace fsrs
