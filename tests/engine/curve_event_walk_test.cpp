// The events of a current whose close pair, inside one walk step, turns it
// briefly: the slack waters on both sides of the pair and between its two
// turning points are listed, each where the current is zero.
#include "engine/curve_event_walk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tide {
namespace {

using K = TideEventKind;

// A current of period 14 hours, cos(w (t - 1.2)): maximum flood 1 at 1.2,
// maximum ebb -1 at 8.2, slack around them at 4.7 and 11.7. Around the slack at
// 4.7 a bump 2 w u exp(-(u / 0.25)^2), u = t - 4.7, makes it rise again for a
// moment: the sum is odd in u, so its turning points lie at +-0.11 (a
// minimum of about -0.03, then a maximum of +0.03) and its zeros at 0 and at
// +-0.2084, where sin(w u) / (w u) = 2 exp(-(u / 0.25)^2). Walked from the
// maximum at 1.2 in steps of 1.5 hours, both turning points fall inside the
// step 4.2..5.7, whose ends give the rate the same sign.
constexpr double W = 2 * std::numbers::pi / 14;
constexpr double Centre = 4.7;
constexpr double Width = 0.25;
constexpr double Amplitude = 2 * W;

Prediction BriefTurn(double t) {
  const double base = W * (t - 1.2);
  const double u = t - Centre;
  const double v = u / Width;
  const double e = std::exp(-v * v);
  // a u e^(-v^2) and its first two derivatives in t.
  const double bump = Amplitude * u * e;
  const double bumpRate = Amplitude * (1 - 2 * v * v) * e;
  const double bumpAcceleration = Amplitude / Width * (4 * v * v * v - 6 * v) * e;
  return {std::cos(base) + bump, -W * std::sin(base) + bumpRate,
          -W * W * std::cos(base) + bumpAcceleration};
}

// The rate's second derivative: at most W^3 from the cosine and 6 a / Width^2
// from the bump, (-8 v^4 + 24 v^2 - 6) e^(-v^2) being at most 6 in size.
constexpr double CurvatureBound = W * W * W + 6 * Amplitude / (Width * Width);

// The zero at Centre + u for u > 0, by halving sin(W u) - a u e^(-v^2) on
// 0.15..0.3 (negative, then positive) far below the listing's precision.
double OuterZero() {
  double lo = 0.15, hi = 0.3;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    const double v = mid / Width;
    (std::sin(W * mid) - Amplitude * mid * std::exp(-v * v) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

std::vector<TideEvent> Walk(CurveEventWalk::Listing listing) {
  CurveEventWalk walk({BriefTurn, 0, true, CurvatureBound}, 0, 12, listing);
  return walk.All();
}

TEST(CurveEventWalk, ListsTheSlackWatersOfACloseCurrentPairThatCrossesZero) {
  const double outer = OuterZero();
  ASSERT_NEAR(outer, 0.2084, 0.0005);
  const struct {
    K kind;
    double time;
    double tolerance;
  } expected[] = {
      {K::MaxFlood, 1.2, 0.005},
      {K::SlackToEbb, Centre - outer, 0.0001},
      {K::MaxEbb, Centre - 0.11, 0.01},  // the pair's minimum, just below zero
      {K::SlackToFlood, Centre, 0.0001},
      {K::MaxFlood, Centre + 0.11, 0.01},  // and its maximum, just above
      {K::SlackToEbb, Centre + outer, 0.0001},
      {K::MaxEbb, 8.2, 0.005},
      {K::SlackToFlood, 11.7, 0.0001},
      {K::MaxFlood, 15.2, 0.005},
  };
  const std::vector<TideEvent> events = Walk({});
  ASSERT_EQ(events.size(), std::size(expected));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].kind) << i;
    EXPECT_NEAR(events[i].time, expected[i].time, expected[i].tolerance) << i;
  }
  EXPECT_LT(events[2].value, -0.02);
  EXPECT_GT(events[4].value, 0.02);
  for (const TideEvent& e : events) {
    if (e.kind == K::SlackToEbb || e.kind == K::SlackToFlood) {
      EXPECT_NEAR(BriefTurn(e.time).value, 0, 1E-4) << e.time;
    }
  }
}

// Without the close pairs the walk sees one turning from flood to ebb, and one
// slack water in it.
TEST(CurveEventWalk, WithoutClosePairsListsOneSlackWaterPerTurning) {
  const std::vector<TideEvent> events = Walk({.slackWater = true, .closePairs = false});
  std::vector<K> kinds;
  for (const TideEvent& e : events) kinds.push_back(e.kind);
  EXPECT_EQ(kinds,
            (std::vector<K>{K::MaxFlood, K::SlackToEbb, K::MaxEbb, K::SlackToFlood, K::MaxFlood}));
}

}  // namespace
}  // namespace tide
