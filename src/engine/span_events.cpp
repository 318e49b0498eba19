#include "engine/span_events.hpp"

namespace tide {

std::vector<TideEvent> EventsOfSpan(std::span<const TideEvent> walked, double from, double to) {
  std::vector<TideEvent> listed;
  for (const TideEvent& e : walked) {
    if (e.time < from) continue;
    listed.push_back(e);
    if (e.time >= to && !IsSlack(e.kind)) break;
  }
  return listed;
}

}  // namespace tide
