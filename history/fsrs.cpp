/*
 * Computes how stability and difficulty change with each pass or fail, and how long to wait before
 * the next review. FirstReview gives the starting state, NextReview derives each later one from
 * the state before and the days between, and IntervalDays turns a stability into a wait. Nothing
 * is stored here, so replaying the same answers in order gives the same state.
 */
#include "history/fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {
namespace {

// The published FSRS-5 defaults, w0..w18.
constexpr double w[19] = {0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604,
                          0.0046,  1.54575, 0.1192, 1.01925,  1.9395, 0.11,   0.29605,
                          2.2698,  0.2315,  2.9898, 0.51655,  0.6621};
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;  // so that recall is 90 % after `stability` days
constexpr int kMaxInterval = 36500;

enum Grade { kAgain = 1, kGood = 3, kEasy = 4 };

Grade GradeOf(bool pass) { return pass ? kGood : kAgain; }

double ClampDifficulty(double d) { return std::clamp(d, 1.0, 10.0); }

double InitialDifficulty(Grade g) { return w[4] - std::exp(w[5] * (g - 1)) + 1; }

double NextDifficulty(double d, Grade g) {
  // A pass has g = 3, so delta is 0 and only the mean reversion moves d. A fail gives +2.9208,
  // which the next line damps towards nothing as d nears 10.
  const double delta = -w[6] * (g - 3);
  const double damped = d + delta * (10 - d) / 9;
  // Mean reversion towards the difficulty of a first "Easy".
  return ClampDifficulty(w[7] * InitialDifficulty(kEasy) + (1 - w[7]) * damped);
}

double StabilityAfterRecall(double d, double s, double r) {
  // At r = 1 the inner difference is 0 and s stays as it was; the lower the recall, the larger the
  // growth.
  return s * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) + 1);
}

double StabilityAfterForgetting(double d, double s, double r) {
  const double forgotten =
      w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
  // Never above what a same-day lapse would leave.
  return std::min(forgotten, s / std::exp(w[17] * w[18]));
}

// A pass multiplies s by about 1.41, a fail by about 0.50.
double SameDayStability(double s, Grade g) { return s * std::exp(w[17] * (g - 3 + w[18])); }

}  // namespace

MemoryState FirstReview(bool pass) {
  const Grade g = GradeOf(pass);
  return {w[g - 1], ClampDifficulty(InitialDifficulty(g))};
}

MemoryState NextReview(const MemoryState& state, int elapsedDays, bool pass) {
  const Grade g = GradeOf(pass);
  const double s = state.stability;
  const double d = state.difficulty;
  double next;
  // Also takes negative days, as after a clock set back, which the recall formula is not meant
  // for.
  if (elapsedDays <= 0) {
    next = SameDayStability(s, g);
  } else {
    const double r = Retrievability(elapsedDays, s);
    next = pass ? StabilityAfterRecall(d, s, r) : StabilityAfterForgetting(d, s, r);
  }
  // The floor keeps stability above zero, since Retrievability divides by it.
  return {std::max(next, 0.01), NextDifficulty(d, g)};
}

double Retrievability(double elapsedDays, double stability) {
  static_assert(kDecay == -0.5);  // so that the power is a reciprocal square root
  return 1 / std::sqrt(1 + kFactor * elapsedDays / stability);
}

int IntervalDays(double stability, double retention) {
  // At retention 0.9 the bracket is 1 / 0.81 - 1 = 19 / 81, which is kFactor, so the wait equals
  // the stability.
  const double days = stability / kFactor * (1 / (retention * retention) - 1);  // r^(1/decay)
  // Clamped while still a double, so that a huge stability cannot overflow the int.
  return static_cast<int>(std::clamp(std::round(days), 1.0, double{kMaxInterval}));
}

}  // namespace fsrs
