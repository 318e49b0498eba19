// A span's events of a walk: from `from` on, through the first turning point at
// or after `to` with the slack water before it, or all when none comes.
#include "engine/span_events.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tide {
namespace {

using Kind = TideEventKind;

const std::vector<TideEvent> Walk{{1, 1, Kind::MaxFlood}, {2, 0, Kind::SlackToEbb},
                                  {3, -1, Kind::MaxEbb},  {4, 0, Kind::SlackToFlood},
                                  {5, 1, Kind::MaxFlood}, {6, 0, Kind::SlackToEbb},
                                  {7, -1, Kind::MaxEbb}};

std::vector<double> Times(const std::vector<TideEvent>& events) {
  std::vector<double> times;
  for (const TideEvent& e : events) times.push_back(e.time);
  return times;
}

TEST(EventsOfSpan, EndsWithTheFirstTurningPointAtOrAfterTheEnd) {
  const struct {
    double from, to;
    std::vector<double> times;
  } cases[] = {
      {0, 2.5, {1, 2, 3}},    // the slack at 2 inside, the turning point at 3 after
      {1.5, 3, {2, 3}},       // a turning point at the end itself ends the list
      {2.5, 3.5, {3, 4, 5}},  // the slack at 4 after the end comes with the point at 5
      {5.5, 20, {6, 7}},      // no turning point after the end: all that is left
      {8, 9, {}},             // nothing from `from` on
  };
  for (const auto& c : cases)
    EXPECT_EQ(Times(EventsOfSpan(Walk, c.from, c.to)), c.times) << c.from << ".." << c.to;
}

}  // namespace
}  // namespace tide
