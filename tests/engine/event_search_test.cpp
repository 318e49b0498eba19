// Slack water and the words for turning points, on curves whose answers are known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/event_kind.hpp"
#include "engine/slack_water.hpp"

namespace tide {
namespace {

// 2 cos(w t) + z0 with w = pi/6: zero where cos(w t) = -z0/2.
Curve Cosine(double z0) {
  // The period is 12 hours, with turning points at 0, 6 and 12 whatever z0 is. A mean level moves
  // only the zeros, so those hours can bracket the search in every case.
  constexpr double w = std::numbers::pi / 6;
  return [z0](HoursSinceStart t) {
    return Prediction{2 * std::cos(w * t) + z0, -2 * w * std::sin(w * t),
                      -2 * w * w * std::cos(w * t)};
  };
}

CurvePoint At(const Curve& curve, HoursSinceStart t) {
  return CurvePoint{t, curve(t)};
}

TEST(FindSlackWater, FindsTheZeroBetweenTwoTurningPointsToTheSecond) {
  const struct {
    double z0;
    double lo, hi, expected;
  } cases[] = {
      {0, 0, 6, 3},                                       // flood to ebb
      {0, 6, 12, 9},                                      // ebb to flood
      {1, 0, 6, 6 / std::numbers::pi * std::acos(-0.5)},  // a mean flow shifts it
      {-0.5, 6, 12, 12 - 6 / std::numbers::pi * std::acos(0.25)},
  };
  // For z0 = 1 the cosine must be -0.5, an angle of 2 pi / 3, which is hour 4. acos only covers
  // the falling half 0..6, so the zero in 6..12 is mirrored as 12 minus it: about 9.48 for z0 =
  // -0.5.
  for (const auto& c : cases) {
    const Curve curve = Cosine(c.z0);
    const std::optional<CurvePoint> slack = FindSlackWater(curve, At(curve, c.lo), At(curve, c.hi));
    ASSERT_TRUE(slack.has_value()) << c.z0;
    EXPECT_NEAR(slack->time, c.expected, SlackTolerance) << c.z0;
    // The curve crosses zero at 0.9 to 1.05 per hour here, so 1e-4 in value holds the time to
    // about 0.4 seconds.
    EXPECT_LT(std::fabs(slack->prediction.value), 1e-4) << c.z0;
  }
}

TEST(FindSlackWater, FindsNothingWithoutAChangeOfSign) {
  const Curve curve = Cosine(3);  // never below 1
  EXPECT_FALSE(FindSlackWater(curve, At(curve, 0), At(curve, 6)).has_value());
  // The curve runs from 0 down to -4 at hour 6 and is never positive.
  const Curve zero = Cosine(-2);  // exactly 0 at hour 0: no crossing starts there
  EXPECT_FALSE(FindSlackWater(zero, At(zero, 0), At(zero, 6)).has_value());
}

TEST(ClassifyTurningPoint, NamesHeightsAndCurrentsByShapeAndSign) {
  using K = TideEventKind;
  // Heights go by curvature alone, so -0.5 can be a High; currents also need the value's sign.
  const struct {
    double value, acceleration;
    bool current;
    TideEventKind kind;
    bool maximum;
  } cases[] = {
      {9.5, -1, false, K::High, true},   {0.5, 1, false, K::Low, false},
      {-0.5, -1, false, K::High, true},  {2.1, -1, true, K::MaxFlood, true},
      {-1.8, 1, true, K::MaxEbb, false}, {0.4, 1, true, K::MinFlood, false},
      {-0.3, -1, true, K::MinEbb, true},
  };
  for (const auto& c : cases) {
    const TideEventKind kind =
        ClassifyTurningPoint(Prediction{c.value, 0, c.acceleration}, c.current, false);
    EXPECT_EQ(kind, c.kind) << c.value;
    EXPECT_EQ(IsMaximum(kind), c.maximum) << c.value;
  }
}

TEST(ClassifyTurningPoint, AZeroAccelerationTakesTheOtherKindThanThePointBefore) {
  const Prediction flat{1, 0, 0};
  EXPECT_EQ(ClassifyTurningPoint(flat, false, true), TideEventKind::Low);
  EXPECT_EQ(ClassifyTurningPoint(flat, false, false), TideEventKind::High);
  // Positive values are flood, so the slack that follows one turns to ebb.
  EXPECT_EQ(SlackKind(0.5), TideEventKind::SlackToEbb);
  EXPECT_EQ(SlackKind(-0.5), TideEventKind::SlackToFlood);
  EXPECT_FALSE(IsMaximum(TideEventKind::SlackToEbb));
}

}  // namespace
}  // namespace tide
