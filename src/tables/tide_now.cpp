/*
 * Gives the tide at one instant with the nearest events before and after it. TideAround reads the
 * model once for the value and once for the events in the window, and keeps at most one event per
 * group on each side.
 */
#include "tables/tide_now.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace tide {

namespace {

constexpr UtcHours Window{36};  // either side

// The kinds a glance asks for, in groups: a high, a low; a slack water of
// either way, a maximum flood, a maximum ebb.
int GroupOf(TideEventKind kind) {
  switch (kind) {
    case TideEventKind::High:
    case TideEventKind::MaxFlood:
      return 0;
    case TideEventKind::Low:
    case TideEventKind::MaxEbb:
      return 1;
    case TideEventKind::SlackToEbb:
    case TideEventKind::SlackToFlood:
      return 2;
    case TideEventKind::MinFlood:
    case TideEventKind::MinEbb:
      break;
  }
  // The minimum currents belong to no group, and TideAround skips them.
  return -1;
}

bool ByTime(const UtcEvent& a, const UtcEvent& b) {
  return a.time < b.time;
}

}  // namespace

TideNow TideAround(const TideModel& model, UtcInstant time) {
  TideNow now;
  now.time = time;
  now.at = model.At(ModelHours(time));
  std::array<std::optional<UtcEvent>, 3> before, after;
  for (const UtcEvent& event : EventsAt(model, time - Window, time + Window)) {
    const int group = GroupOf(event.kind);
    if (group < 0) continue;
    const auto g = static_cast<std::size_t>(group);
    // This relies on events coming in time order: overwriting leaves the latest one before, while
    // the first one after is kept. An event exactly at `time` counts as previous.
    if (event.time <= time) {
      before[g] = event;
    } else if (!after[g]) {
      after[g] = event;
    }
  }
  for (std::size_t g = 0; g < before.size(); ++g) {
    if (before[g]) now.previous.push_back(*before[g]);
    if (after[g]) now.next.push_back(*after[g]);
  }
  // The events were gathered by group, so they still need putting in time order.
  std::sort(now.previous.begin(), now.previous.end(), ByTime);
  std::sort(now.next.begin(), now.next.end(), ByTime);
  return now;
}

bool Strengthening(const Prediction& at, bool current) {
  if (!current) return at.rate > 0;
  // The product is positive when value and rate have the same sign: an ebb of -2 with rate -0.5
  // gives 1, growing stronger, while rate 0.5 gives -1.
  return at.value * at.rate > 0;
}

}  // namespace tide
