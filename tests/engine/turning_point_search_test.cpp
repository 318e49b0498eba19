#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/turning_point.hpp"

namespace tide {
namespace {

// cos(t) and its derivatives: turning points at multiples of pi.
Prediction Cosine(HoursSinceStart t) {
  return Prediction{std::cos(t), -std::sin(t), -std::cos(t)};
}

std::vector<double> AllTimes(TurningPointSearch& search) {
  std::vector<double> times;
  while (const std::optional<CurvePoint> point = search.Next()) times.push_back(point->time);
  return times;
}

// The loop of the highs and lows written out: the search gives exactly its
// points, bit for bit.
TEST(TurningPointSearch, GivesThePointsOfTheStepByStepLoop) {
  const Curve curve = Cosine;
  const double stopAt = 40;
  std::vector<double> expected;
  HoursSinceStart t = 0.3;
  double reference = curve(t).rate;
  while (t < stopAt) {
    const std::optional<CurvePoint> point = FindTurningPoint(curve, t, reference, stopAt + 24);
    if (!point) break;
    t = point->time;
    reference = point->prediction.acceleration * ReferenceInterval;
    expected.push_back(t);
  }
  TurningPointSearch search(curve, 0.3, stopAt, stopAt + 24);
  EXPECT_EQ(AllTimes(search), expected);
  ASSERT_EQ(expected.size(), 13u);  // pi, 2 pi, ..., 13 pi: the last beyond 40
  EXPECT_NEAR(expected.back(), 13 * M_PI, 0.005);
}

// The last point may lie beyond stopAt: a search starts while the point before
// lies before it. None starts from a point at or after stopAt, and none at all
// when `from` is not before it.
TEST(TurningPointSearch, StopsOnlyAfterAPointAtOrBeyondTheStop) {
  TurningPointSearch search(Cosine, 0.3, 4, 28);
  const std::vector<double> times = AllTimes(search);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], M_PI, 0.005);
  EXPECT_NEAR(times[1], 2 * M_PI, 0.005);  // beyond 4: the search ends here
  TurningPointSearch late(Cosine, 5, 5, 29);
  EXPECT_FALSE(late.Next().has_value());
  TurningPointSearch backwards(Cosine, 0, -24, 0);
  EXPECT_FALSE(backwards.Next().has_value());
}

// A curve that never turns: the walk passes the limit, and the search stays
// ended without walking again.
TEST(TurningPointSearch, EndsForGoodWhenTheWalkPassesItsLimit) {
  int evaluations = 0;
  const Curve flat = [&evaluations](HoursSinceStart) {
    ++evaluations;
    return Prediction{1.5, 0, 0};
  };
  TurningPointSearch search(flat, 0, 24, 48);
  EXPECT_FALSE(search.Next().has_value());
  const int afterFirst = evaluations;
  EXPECT_EQ(afterFirst, 1 + 33);  // the reference rate, then walk points 1.5 to 49.5
  EXPECT_FALSE(search.Next().has_value());
  EXPECT_EQ(evaluations, afterFirst);
}

}  // namespace
}  // namespace tide
