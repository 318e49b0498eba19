/*
 * Skips whole steps of a long walk while keeping at least the margin.
 */
#include "engine/walk_start.hpp"

#include <algorithm>
#include <cmath>

#include "engine/turning_point.hpp"

namespace tide {

HoursSinceStart WalkStartNear(HoursSinceStart from, HoursSinceStart walkStart, double margin) {
  const double settled = from - margin - walkStart;
  if (!(settled > 0)) return std::min(walkStart, from);
  // From 200, start 0 and margin 120: settled is 80, so 53 steps give 79.5.
  return walkStart + std::floor(settled / InitialSearchStep) * InitialSearchStep;
}

}  // namespace tide
