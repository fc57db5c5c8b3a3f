/*
 * Draws come from one engine state, so seeding again with the same value repeats the same
 * sequence.
 */
#pragma once

#include <random>

#include "view/random_source.h"

// The standard library's minimal-standard generator, giving 0..32767.
class StandardRandom : public RandomSource {
 public:
  void Seed(unsigned seed) override { engine_.seed(seed); }
  int Next() override { return static_cast<int>(engine_() % 32768); }

 private:
  std::minstd_rand engine_;
};
