// Close pairs of turning points inside one walk step, on curves whose turning
// points are known, and the curvature bound that rules steps out.
#include "engine/close_pair.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calendar/parse_date.hpp"
#include "core/sign.hpp"
#include "engine/case_table.hpp"
#include "engine/kernel.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

// t^3/3 - d^2 t with a small rise e t: rate t^2 - d^2 + e, zero at
// +-sqrt(d^2 - e) (a maximum, then a minimum); its second derivative is 2.
Curve Cubic(double d, double e) {
  return [d, e](HoursSinceStart t) {
    return Prediction{t * t * t / 3 - (d * d - e) * t, t * t - d * d + e, 2 * t};
  };
}

CurvePoint At(const Curve& curve, HoursSinceStart t) {
  return CurvePoint{t, curve(t)};
}

TEST(FindClosePair, FindsBothTurningPointsOfAPairInsideAStep) {
  const struct {
    double d, e, lo, hi;
  } cases[] = {
      {0.3, 0, -0.75, 0.75},   // symmetric in the step
      {0.2, 0.01, -0.3, 1.2},  // off centre
      {0.02, 0, -0.7, 0.8},    // 2.4 minutes apart
  };
  for (const auto& c : cases) {
    const Curve curve = Cubic(c.d, c.e);
    const std::optional<ClosePair> pair =
        FindClosePair(curve, At(curve, c.lo), At(curve, c.hi), +1, 2.0);
    ASSERT_TRUE(pair.has_value()) << c.d;
    const double root = std::sqrt(c.d * c.d - c.e);
    EXPECT_NEAR(pair->first.time, -root, ClosePairTolerance) << c.d;
    EXPECT_NEAR(pair->second.time, root, ClosePairTolerance) << c.d;
    EXPECT_LT(pair->first.prediction.acceleration, 0) << c.d;   // a maximum
    EXPECT_GT(pair->second.prediction.acceleration, 0) << c.d;  // then a minimum
  }
}

TEST(FindClosePair, FindsNothingWhereTheRateKeepsItsSign) {
  const Curve above = Cubic(0.3, 0.2);  // rate t^2 + 0.11: never zero
  EXPECT_FALSE(FindClosePair(above, At(above, -0.75), At(above, 0.75), +1, 2.0).has_value());
  // A cosine's rate, far from zero over the step, is ruled out without a look
  // inside: a curve that must not be called there shows it.
  const Curve cosine = [](HoursSinceStart t) {
    return Prediction{std::cos(t), -std::sin(t), -std::cos(t)};
  };
  int calls = 0;
  const Curve counted = [&](HoursSinceStart t) {
    ++calls;
    return cosine(t);
  };
  EXPECT_FALSE(FindClosePair(counted, At(cosine, 3.5), At(cosine, 5.0), +1, 1.0).has_value());
  EXPECT_EQ(calls, 0);
}

// The bound holds the rate's second derivative on a real case, sampled.
TEST(RateCurvatureBound, BoundsTheRatesSecondDerivative) {
  StationData station;
  ASSERT_FALSE(LoadStationData(TIDE_STATIONS_DIR "/CHASHARB.TXT", station).refused);
  const ConstituentTable table =
      BuildCaseTable(station, ParseDate("2026/01/01").dayNumber, ParseDate("2026/07/02").dayNumber);
  const double bound = RateCurvatureBound(table);
  constexpr double h = 1e-3;
  double largest = 0;
  for (double t = 0; t < 24 * 60; t += 0.37) {
    const double second = (EvaluatePrediction(table, t + h).acceleration -
                           EvaluatePrediction(table, t - h).acceleration) /
                          (2 * h);
    largest = std::fmax(largest, std::fabs(second));
  }
  EXPECT_GT(largest, 0.3 * bound);
  EXPECT_LE(largest, bound * (1 + 1e-6));
}

}  // namespace
}  // namespace tide
