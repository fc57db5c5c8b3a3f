/*
 * Scales a draw to 1..n: with n = 5, 0 gives 1, and 32767 gives 6, capped to 5.
 */
#include <algorithm>
#include <ctime>

#include "view/drill_state.h"
#include "view/random_source.h"

int RandomUpTo(RandomSource& source, int n) {
  if (!g_bSeeded) {
    source.Seed(static_cast<unsigned>(std::time(nullptr)));
    g_bSeeded = true;
  }
  const long long r = source.Next();
  return std::min<long long>(n, 1 + r * n / 32767);
}
