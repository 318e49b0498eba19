/*
 * Tests two limits on a station's curve, a check that it stays finite and a bound on its swing,
 * against curves that BuildCaseTable and EvaluatePrediction compute from the same station. Each
 * station gives every constituent one amplitude, so no row is left out of the sums. The fixed
 * limits on node factor and speed are tested first, since the other bounds rest on them.
 */
#include "engine/curve_extent.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/angles.hpp"
#include "astro/orbit_terms.hpp"
#include "engine/case_table.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"

namespace tide {
namespace {

using testing::AstronomyWithNode;

StationData Uniform(double amplitude, double z0 = 0, StationKind kind = 0) {
  StationData station;
  station.z0 = z0;
  station.kind = kind;
  for (int k = 1; k <= ConstituentCount; ++k) station.amplitude[k] = amplitude;
  return station;
}

// The bounds rest on these two facts, over a whole node cycle.
TEST(CurveExtent, NodeFactorsAndSpeedsStayBelowTheirBounds) {
  const StationData station = Uniform(1);
  for (int node = 0; node < 360; node += 5) {
    const ConstituentTable table = BuildCaseTable(station, AstronomyWithNode(node));
    for (int k = 1; k <= ConstituentCount; ++k) {
      EXPECT_LT(std::fabs(table.Row(k).f), MaxNodeFactor) << node << " " << k;
      EXPECT_LT(std::fabs(table.Row(k).speed), MaxSpeed) << k;
    }
  }
}

TEST(CurveExtent, AmplitudesThatOverflowMakeTheCurveNotFinite) {
  const double largest = std::numeric_limits<double>::max();
  const struct {
    StationData station;
    bool finite;
  } cases[] = {
      {Uniform(1.5, 5), true},          {Uniform(1e300), true},
      {Uniform(1e308), false},      // 37 of them overflow the sum
      {Uniform(1e306), false},      // the acceleration would
      {Uniform(0, largest), true},  // z0 alone, however large, is finite
      {Uniform(1e300, largest), false}, {Uniform(0, 1e300), true},
      {Uniform(-1e308), false},         {Uniform(4e-324), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StationCurveIsFinite(c.station), c.finite)
        << c.station.amplitude[1] << " " << c.station.z0;
  }
  // A station this check lets through has finite values, rates and
  // accelerations in every case.
  for (const double amplitude : {1e300, 1e303}) {
    // The cases above accept 1e300, so at least that amplitude is evaluated; 1e303 is evaluated
    // only if the check lets it through.
    const StationData station = Uniform(amplitude);
    if (!StationCurveIsFinite(station)) continue;
    const ConstituentTable table = BuildCaseTable(station, AstronomyWithNode(0));
    for (double t = 0; t < 48; t += 0.25) {
      const Prediction p = EvaluatePrediction(table, t);
      EXPECT_TRUE(std::isfinite(p.value) && std::isfinite(p.rate) && std::isfinite(p.acceleration))
          << amplitude << " at " << t;
    }
  }
}

TEST(CurveExtent, TheSwingBoundsHoldTheCurve) {
  for (const StationKind kind : {0.0, 1.0, 2.0}) {
    const StationData station = Uniform(0.3, 1, kind);
    const ConstituentTable table = BuildCaseTable(station, AstronomyWithNode(120));
    double low = INFINITY;
    double high = -INFINITY;
    // Sampling every 0.1 hour can miss the true extremes but never overshoot them, so the measured
    // swing errs only on the small side. The mean level of 1 cancels in high - low.
    for (double t = 0; t < 24 * 30; t += 0.1) {
      const double value = EvaluatePrediction(table, t).value;
      low = std::min(low, value);
      high = std::max(high, value);
    }
    EXPECT_LE(high - low, StationSwingBound(station)) << kind;
  }
  EXPECT_EQ(StationSwingBound(Uniform(0)), 0);
  // 4e-324 is stored as the smallest subnormal double, so the bound may round up from it but must
  // stay negligible.
  EXPECT_LT(StationSwingBound(Uniform(4e-324)), 1e-300);
}

}  // namespace
}  // namespace tide
