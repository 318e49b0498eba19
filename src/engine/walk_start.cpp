#include "engine/walk_start.hpp"

#include <algorithm>
#include <cmath>

#include "engine/turning_point.hpp"

namespace tide {

HoursSinceStart WalkStartNear(HoursSinceStart from, HoursSinceStart walkStart) {
  const double settled = from - WalkSettlingMargin - walkStart;
  if (!(settled > 0)) return std::min(walkStart, from);
  return walkStart + std::floor(settled / InitialSearchStep) * InitialSearchStep;
}

}  // namespace tide
