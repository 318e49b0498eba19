#pragma once

#include <vector>

#include "calendar/utc_instant.hpp"
#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/utc_model_axis.hpp"

namespace tide {

// The tide at one instant and the events around it: what a glance at the
// water asks, from a command-line model.
struct TideNow {
  UtcInstant time;
  Prediction at;
  // For heights the last high and low before `time` and the first after it;
  // for currents the last and the next slack water, maximum flood and
  // maximum ebb. Each list in time order; a kind the curve does not reach
  // within a day and a half is left out.
  std::vector<UtcEvent> previous;
  std::vector<UtcEvent> next;
};

TideNow TideAround(const TideModel& model, UtcInstant time);

// Whether the value grows away from zero: a height rising, or a current
// strengthening (a flood growing or an ebb growing stronger).
bool Strengthening(const Prediction& at, bool current);

}  // namespace tide
