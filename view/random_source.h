#pragma once

// The platform's pseudo-random generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(unsigned seed) = 0;
  // A number in 0..32767.
  virtual int Next() = 0;
};

// A whole number from 1 to n; the generator is seeded from the time on the first call.
int RandomUpTo(RandomSource& source, int n);
