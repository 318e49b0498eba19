// A walk that keeps its steps on one grid: where its searches start, and that
// its turning points after the first grid step past its start are those of any
// other walk on the grid, whatever that one walked before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/angles.hpp"
#include "astro/constituent_arguments.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/harmonic_table.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"

namespace tide {
namespace {

TEST(StepGrid, ASearchStartsAtTheFirstGridPointClearOfItsStart) {
  const struct {
    double origin;
    double from;
    double first;
  } cases[] = {
      {0, 0, 1.5},       // a grid point itself: the next one
      {0, 0.7, 1.5},     // between two
      {0, 1.48, 1.5},    // 0.02 hours before one: still that one
      {0, 1.49, 3.0},    // within the clearance of it: the one after
      {0, -0.7, 0},      // before the origin
      {-5, -5, -3.5},    // an origin of its own
      {-5, 100, 101.5},  // 70 steps on
      {10, 9.99, 11.5},  // within the clearance of the origin
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstGridPointAfter(StepGrid{c.origin}, c.from), c.first)
        << c.origin << " " << c.from;
  }
}

std::vector<CurvePoint> Walk(const Curve& curve, double from, double to,
                             std::optional<StepGrid> grid) {
  std::vector<CurvePoint> points;
  TurningPointSearch search(curve, from, to, to + WalkOverrun, {}, grid);
  while (const std::optional<CurvePoint> p = search.Next()) points.push_back(*p);
  return points;
}

// The walks from every grid point of ten days, against the walk from hour 0:
// each of their turning points after their first grid step is the same
// double, with the same value. Returns how many walks missed one.
int WalksThatMissTheWalkFromHourZero(const Curve& curve, std::optional<StepGrid> grid) {
  const std::vector<CurvePoint> whole = Walk(curve, 0, 2000, grid);
  int missed = 0;
  for (double start = 1500; start < 1740; start += InitialSearchStep) {
    const std::vector<CurvePoint> part = Walk(curve, start, start + 48, grid);
    bool same = true;
    for (const CurvePoint& p : part) {
      if (p.time <= start + InitialSearchStep) continue;
      const auto it = std::lower_bound(whole.begin(), whole.end(), p.time,
                                       [](const CurvePoint& w, double t) { return w.time < t; });
      same = same && it != whole.end() && it->time == p.time &&
             it->prediction.value == p.prediction.value;
    }
    if (!same) ++missed;
  }
  return missed;
}

std::vector<HarmonicConstant> ConstantsOf(const StationData& station) {
  std::vector<HarmonicConstant> constants;
  for (int k = 1; k <= ConstituentCount; ++k)
    constants.push_back({ConstituentNames()[k], station.amplitude[k], station.epoch[k]});
  return constants;
}

// Walks that start afresh after each turning point carry its last bits on,
// and walks from other starts meet them only by chance; the same curves walked
// on a grid meet at once.
TEST(StepGrid, WalksFromAnyGridPointMeetTheWalkFromHourZeroAtTheirFirstStep) {
  for (const char* name : {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"}) {
    const StationData station = testing::LoadShipped(name);
    const ConstituentTable table =
        BuildHarmonicTable(ConstantsOf(station), 2026, CurveKindOf(station.kind), station.z0,
                           M1Argument::PerigeeInArgument);
    const Curve curve = [&table](double t) { return EvaluateHarmonic(table, t); };
    EXPECT_EQ(WalksThatMissTheWalkFromHourZero(curve, StepGrid{0}), 0) << name;
    EXPECT_GT(WalksThatMissTheWalkFromHourZero(curve, std::nullopt), 0) << name;
  }
}

// A cosine of hours turns at every multiple of pi: the grid walk finds each,
// as the step-by-step walk does, within the refinement's own precision.
TEST(StepGrid, AGridWalkFindsTheTurningPointsOfTheStepByStepWalkOnAPlainCurve) {
  const Curve cosine = [](double t) { return Prediction{std::cos(t), -std::sin(t), -std::cos(t)}; };
  const std::vector<CurvePoint> grid = Walk(cosine, 0.3, 100, StepGrid{0});
  const std::vector<CurvePoint> plain = Walk(cosine, 0.3, 100, std::nullopt);
  ASSERT_EQ(grid.size(), plain.size());
  ASSERT_GT(grid.size(), 30u);
  for (std::size_t k = 0; k < grid.size(); ++k) {
    EXPECT_NEAR(grid[k].time, plain[k].time, 1e-4) << k;
    EXPECT_NEAR(std::fabs(std::remainder(grid[k].time, Pi)), 0, 1e-4) << k;
  }
}

}  // namespace
}  // namespace tide
