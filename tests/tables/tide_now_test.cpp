// The tide at an instant and the last and next events of each kind around it.
#include "tables/tide_now.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tide {
namespace {

// 3 + 2 sin(2 pi t / 12): highs at 3, 15, ...; lows at 9, 21, ...
class SineTide : public TideModel {
 public:
  bool IsCurrent() const override { return false; }
  Prediction At(double t) const override {
    // The rate is the exact derivative of the value, so its sign agrees with the turning points
    // that Events lists.
    const double w = 2 * std::numbers::pi / 12;
    return {3 + 2 * std::sin(w * t), 2 * w * std::cos(w * t), 0};
  }
  std::vector<Event> Events(double from, double to) const override {
    std::vector<Event> events;
    // Starting ten periods early, at -117, gives a search backwards from an early instant events
    // to find.
    for (double t = 3 - 120; t < to + 12; t += 6) {
      if (t < from) continue;
      const bool high = std::fmod(t + 120 - 3, 12) == 0;
      events.push_back({t, high ? 5.0 : 1.0, high ? EventKind::High : EventKind::Low});
      // The test follows the push, so the list ends with the first event at or after `to`: for 11
      // that is the high at 15.
      if (t >= to) break;
    }
    return events;
  }
};

TEST(TideAround, GivesTheLastAndNextHighAndLowInTimeOrder) {
  const TideNow now = TideAround(SineTide(), InstantOf(11));
  // At hour 11 the sine is -1/2, so the height is 2 and rising towards the high at 15.
  EXPECT_NEAR(now.at.value, 3 + 2 * std::sin(2 * std::numbers::pi * 11 / 12), 1e-12);
  ASSERT_EQ(now.previous.size(), 2u);
  EXPECT_EQ(ModelHours(now.previous[0].time), 3);
  EXPECT_EQ(now.previous[0].kind, TideEventKind::High);
  EXPECT_EQ(ModelHours(now.previous[1].time), 9);
  ASSERT_EQ(now.next.size(), 2u);
  EXPECT_EQ(ModelHours(now.next[0].time), 15);
  EXPECT_EQ(ModelHours(now.next[1].time), 21);
  EXPECT_TRUE(Strengthening(now.at, false));
}

TEST(TideAround, AnEventAtTheInstantIsTheLastOne) {
  const TideNow now = TideAround(SineTide(), InstantOf(15));
  EXPECT_EQ(ModelHours(now.previous.back().time), 15);
  // The high at 15 is already counted as past, so the low at 21 comes first, ahead of the next
  // high at 27.
  EXPECT_EQ(ModelHours(now.next.front().time), 21);
}

TEST(Strengthening, ACurrentGrowsAwayFromZeroEitherWay) {
  // A current strengthens when value and rate have the same sign; for a height only the sign of
  // the rate counts.
  EXPECT_TRUE(Strengthening({-1.5, -0.4, 0}, true));
  EXPECT_FALSE(Strengthening({-1.5, 0.4, 0}, true));
  EXPECT_TRUE(Strengthening({1.5, 0.4, 0}, true));
  EXPECT_TRUE(Strengthening({-1.5, 0.4, 0}, false));  // a height rising below its zero
}

}  // namespace
}  // namespace tide
