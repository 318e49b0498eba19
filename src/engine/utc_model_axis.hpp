#pragma once

#include <vector>

#include "calendar/utc_instant.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// The edge between instants and the axis of the command line's models (the
// year model and a subordinate station over one): hours since 1970-01-01
// 00:00 UTC, for a station whose UTC offset is not known its standard time
// taken for UTC. Front ends hold instants and cross to the model's axis here,
// where they call the model, and nowhere else. Both directions are exact: an
// instant's count is those very hours.
constexpr double ModelHours(UtcInstant t) {
  return t.time_since_epoch().count();
}
constexpr UtcInstant InstantOf(double modelHours) {
  return UtcInstant(UtcHours(modelHours));
}

// An event of a command-line model at its instant.
struct UtcEvent {
  UtcInstant time;
  double value = 0;  // the prediction's value there
  TideEventKind kind = TideEventKind::High;
};

// The model's Events(from, to) (tide_model.hpp), at their instants.
std::vector<UtcEvent> EventsAt(const TideModel& model, UtcInstant from, UtcInstant to);

}  // namespace tide
