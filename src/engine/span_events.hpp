#pragma once

#include <span>
#include <vector>

#include "engine/tide_model.hpp"

namespace tide {

// What TideModel::Events lists of a time-ordered walk: its events at or after
// `from`, through the first turning point at or after `to` (with the slack
// water before it); all of them when no turning point comes at or after `to`.
std::vector<TideEvent> EventsOfSpan(std::span<const TideEvent> walked, double from, double to);

}  // namespace tide
