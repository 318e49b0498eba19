#pragma once

#include <vector>

#include "calendar/utc_instant.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// A time the curve passes a level: rising (the value going up through it) or
// falling.
struct LevelCrossing {
  UtcInstant time;
  bool rising = false;
};

// Every time from `from` to `to` (not included) that a command-line model's value
// passes `level` (in the model's units and from its zero), in time order.
// Between two turning points the curve is monotone, so each stretch between
// the model's events holds at most one crossing, found by bisection to a
// tenth of a second; a value that only touches the level, turning there, is
// no crossing.
std::vector<LevelCrossing> LevelCrossings(const TideModel& model, UtcInstant from, UtcInstant to,
                                          double level);

}  // namespace tide
