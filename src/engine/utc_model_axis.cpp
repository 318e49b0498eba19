/*
 * Converts the span to model hours, asks the model for its events, and turns each time back into
 * an instant.
 */
#include "engine/utc_model_axis.hpp"

namespace tide {

std::vector<UtcEvent> EventsAt(const TideModel& model, UtcInstant from, UtcInstant to) {
  std::vector<UtcEvent> events;
  for (const TideEvent& e : model.Events(ModelHours(from), ModelHours(to))) {
    events.push_back({InstantOf(e.time), e.value, e.kind});
  }
  return events;
}

}  // namespace tide
