// The search against the plain step-by-step one (walk, then damped Newton steps,
// nothing checked) on the shipped stations over a year: wherever the plain
// search ends on a turning point of the sign change it walked to, the search
// gives that very point, to the last bit.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

struct StepByStepResult {
  HoursSinceStart lo = 0;  // the last walk point with the old sign
  HoursSinceStart hi = 0;  // the first with the new one
  HoursSinceStart time = 0;
  bool converged = false;  // the last step was a full Newton step, or the rate is 0
  int oldSign = 0;         // the rate's sign before the walk's sign change
};

int SignOf(double x) {
  return (x > 0) - (x < 0);
}

// Written out from the description of the highs and lows, independently of the
// search's own functions.
StepByStepResult StepByStep(const Curve& curve, HoursSinceStart t, double reference) {
  double step = 1.5;
  HoursSinceStart lo = t;
  t += step;
  Prediction p = curve(t);
  while (SignOf(p.rate) == SignOf(reference)) {
    reference = p.rate;
    lo = t;
    t += step;
    p = curve(t);
  }
  const HoursSinceStart hi = t;
  const int oldSign = SignOf(reference);
  if (p.rate == 0) step = 0;
  bool full = false;
  while (std::fabs(step) > 0.005) {
    const double previous = step;
    step = p.acceleration == 0 ? 0 : -p.rate / p.acceleration;
    full = p.acceleration != 0;
    if (std::fabs(step) > 0.6 * std::fabs(previous)) {
      step = SignOf(step) * 0.6 * std::fabs(previous);
      full = false;
    }
    t += step;
    p = curve(t);
  }
  return {lo, hi, t, full || p.rate == 0, oldSign};
}

// The plain search ended on a turning point of its own sign change: the rate
// changes sign within 0.005 hours of it, from the sign it had before the
// walk's sign change, it lies in the walk's bracket to that precision, and it
// is not the point the search started from.
bool EndsOnItsTurningPoint(const Curve& curve, HoursSinceStart from, const StepByStepResult& r) {
  const double t = r.time;
  const int before = SignOf(curve(t - 0.005).rate);
  return r.converged && before == r.oldSign && before != SignOf(curve(t + 0.005).rate) &&
         r.lo - 0.005 < t && t <= r.hi + 0.005 && t > from + 0.005;
}

TEST(TurningPointAgreement, GivesTheStepByStepPointWhereverThatEndsOnItsTurningPoint) {
  const std::string shipped = std::string(TIDE_STATIONS_DIR) + "/";
  const std::string stations[] = {
      shipped + "BOSTON.TXT", shipped + "CHASHARB.TXT", shipped + "PENSACOL.TXT",
      shipped + "SEATTLE.TXT",
      std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/products/SQRTCUR.TXT"};
  for (const std::string& name : stations) {
    StationData station;
    const LoadOutcome outcome = LoadStationData(name, station);
    ASSERT_FALSE(outcome.refused) << name << ": " << outcome.message;
    const CaseSpan span =
        MakeCaseSpan(ParseDate("2026/01/01").dayNumber, ParseDate("2026/12/31").dayNumber);
    const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
    const Curve curve = [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };

    int points = 0;
    int agreeing = 0;
    HoursSinceStart t = 0;
    double reference = curve(0).rate;
    while (t < span.hourCount) {
      const std::optional<CurvePoint> point =
          FindTurningPoint(curve, t, reference, span.hourCount + WalkOverrun);
      ASSERT_TRUE(point.has_value()) << name;
      const StepByStepResult plain = StepByStep(curve, t, reference);
      ++points;
      if (EndsOnItsTurningPoint(curve, t, plain)) {
        EXPECT_EQ(point->time, plain.time) << name << " from " << t;
        ++agreeing;
      }
      t = point->time;
      reference = point->prediction.acceleration * ReferenceInterval;
    }
    // Hundreds of turning points, nearly all of them found by the plain search
    // too: it stalls or jumps to another sign change only now and then, most
    // often on the square-root current fixture with its strong overtides.
    EXPECT_GT(points, 700) << name;
    EXPECT_GT(agreeing, points * 9 / 10) << name;
  }
}

}  // namespace
}  // namespace tide
