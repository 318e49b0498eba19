#pragma once

#include <span>
#include <vector>

#include "engine/tide_model.hpp"

namespace tide {

// What TideModel::Events lists of a time-ordered walk: its events at or after
// `from`, through the first turning point at or after `to` (with the slack
// water before it); all of them when no turning point comes at or after `to`.
std::vector<TideEvent> EventsOfSpan(std::span<const TideEvent> walked, double from, double to);

// EventsOfSpan over a walk given a part at a time: of each part, what
// EventsOfSpan lists of the whole walk, handed on as it comes.
class SpanCut {
 public:
  SpanCut(double from, double to) : from_(from), to_(to) {}

  // The events of `part` (the walk's next ones) that are listed, to `take`
  // (not called when there are none).
  void Take(std::span<const TideEvent> part, const TideModel::EventParts& take);
  // Whether the first turning point at or after `to` has been listed: the
  // rest of the walk is not.
  bool Done() const { return done_; }

 private:
  double from_;
  double to_;
  bool done_ = false;
  std::vector<TideEvent> listed_;  // of the part in hand
};

}  // namespace tide
