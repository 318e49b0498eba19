// The times a curve passes a level, between its turning points.
#include "tables/level_crossings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/utc_model_axis.hpp"

namespace tide {
namespace {

// 3 + 2 sin(2 pi t / 12): highs of 5 at 3, 15, ...; lows of 1 at 9, 21, ...
class SineTide : public TideModel {
 public:
  bool IsCurrent() const override { return false; }
  Prediction At(double t) const override {
    Prediction p;
    p.value = 3 + 2 * std::sin(2 * std::numbers::pi * t / 12);
    return p;
  }
  std::vector<Event> Events(double from, double to) const override {
    std::vector<Event> events;
    for (double t = 3; t < to + 12; t += 6) {
      if (t < from) continue;
      const bool high = std::fmod(t - 3, 12) == 0;
      events.push_back({t, high ? 5.0 : 1.0, high ? EventKind::High : EventKind::Low});
      if (t >= to) break;
    }
    return events;
  }
};

TEST(LevelCrossings, FindsEachRiseAndFallThroughTheLevelToATenthOfASecond) {
  const SineTide model;
  const std::vector<LevelCrossing> crossings =
      LevelCrossings(model, InstantOf(0), InstantOf(24), 4);
  // sin = 1/2 at 1 and 5 hours into each 12.
  const std::vector<double> times{1, 5, 13, 17};
  ASSERT_EQ(crossings.size(), times.size());
  for (std::size_t k = 0; k < times.size(); ++k) {
    EXPECT_NEAR(ModelHours(crossings[k].time), times[k], 0.1 / 3600);
    EXPECT_EQ(crossings[k].rising, k % 2 == 0);
  }
}

TEST(LevelCrossings, KeepsToTheSpanAndIgnoresLevelsNeverPassed) {
  const SineTide model;
  EXPECT_EQ(LevelCrossings(model, InstantOf(2), InstantOf(14), 4).size(), 2u);  // 5 and 13, not 1
  EXPECT_TRUE(LevelCrossings(model, InstantOf(0), InstantOf(48), 5.5).empty());
  EXPECT_TRUE(LevelCrossings(model, InstantOf(0), InstantOf(48), 0.5).empty());
  // Touching the level at a high is no crossing.
  EXPECT_TRUE(LevelCrossings(model, InstantOf(0), InstantOf(48), 5).empty());
}

}  // namespace
}  // namespace tide
