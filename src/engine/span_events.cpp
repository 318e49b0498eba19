/*
 * Cuts a time-ordered walk to a span, either whole or part by part with the state held between
 * calls.
 */
#include "engine/span_events.hpp"

namespace tide {

std::vector<TideEvent> EventsOfSpan(std::span<const TideEvent> walked, double from, double to) {
  std::vector<TideEvent> listed;
  SpanCut cut(from, to);
  cut.Take(walked,
           [&listed](std::span<const TideEvent> part) { listed.assign(part.begin(), part.end()); });
  return listed;
}

void SpanCut::Take(std::span<const TideEvent> part, const TideModel::EventParts& take) {
  listed_.clear();
  for (const TideEvent& e : part) {
    if (done_) break;
    if (e.time < from_) continue;
    listed_.push_back(e);
    // Slack water at or past to_ is listed without ending the cut.
    if (e.time >= to_ && !IsSlack(e.kind)) done_ = true;
  }
  if (!listed_.empty()) take(listed_);
}

}  // namespace tide
