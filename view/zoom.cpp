/*
 * Both functions search kZoomSteps, and NextZoom's binary searches rely on its ascending order.
 */
#include "view/zoom.h"

#include <algorithm>
#include <iterator>

int NextZoom(int current, int direction) {
  if (direction > 0) {
    // Finds a strictly larger step, so 125 gives 150.
    const auto* larger = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), current);
    return larger == std::end(kZoomSteps) ? kZoomSteps[std::size(kZoomSteps) - 1] : *larger;
  }
  // The step before the first one not below current is strictly smaller: 160 finds 175 and gives
  // 150.
  const auto* notSmaller = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), current);
  return notSmaller == std::begin(kZoomSteps) ? kZoomSteps[0] : *std::prev(notSmaller);
}

int ValidZoom(int percent) {
  return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) == std::end(kZoomSteps)
             ? kNormalZoom
             : percent;
}
