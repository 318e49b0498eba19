// The walk's step estimates of the case kernel: within their stated bounds of
// the kernel's own rate and acceleration (and those bounds far below the
// rates a walk decides by), and a walk by them finds the kernel's walk's
// events to the bit, every year of a century.
#include "engine/case_step_estimates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "calendar/civil_date.hpp"
#include "engine/case_model.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"

namespace tide {
namespace {

const char* const Stations[] = {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"};

CaseModel YearCase(const StationData& station, int year, int offsetSeconds) {
  return CaseOverDays(station, DaysFromCivil(CivilDate{year, 1, 1}),
                      DaysFromCivil(CivilDate{year, 12, 31}), offsetSeconds);
}

// Walks of up to 70 steps (past a restart) from times drawn over a year and a
// day before and after it: each estimate within its bound of the kernel at the
// same time, the bound below a millionth of the rates' scale.
TEST(CaseStepEstimates, StayWithinTheirBoundsOfTheKernel) {
  std::mt19937_64 draw(20261);
  for (const char* name : Stations) {
    const CaseModel model = YearCase(testing::LoadShipped(name), 2026, 0);
    const ConstituentTable& table = model.Table();
    double scale = 0;
    for (const ConstituentRow& row : table.rows) scale += std::fabs(row.fH * row.speed);
    std::uniform_real_distribution<double> start(-24, 8784);
    CaseStepEstimates estimates(table);
    double largestRatio = 0;
    for (int walk = 0; walk < 40; ++walk) {
      const double from = start(draw);
      estimates.Start(CurvePoint{from, EvaluatePrediction(table, from)});
      double t = from;
      for (int step = 1; step <= 70; ++step) {
        t = t + InitialSearchStep;
        const WalkPoint estimate = estimates.Next(t);
        const Prediction exact = EvaluatePrediction(table, t);
        ASSERT_EQ(estimate.point.time, t);
        if (estimate.exact) {
          EXPECT_EQ(step, CaseStepEstimates::RestartSteps) << name;
          EXPECT_EQ(estimate.point.prediction.rate, exact.rate) << name;
          continue;
        }
        const double rateMiss = std::fabs(estimate.point.prediction.rate - exact.rate);
        const double accelerationMiss =
            std::fabs(estimate.point.prediction.acceleration - exact.acceleration);
        EXPECT_LE(rateMiss, estimate.rateError) << name << " from " << from << " step " << step;
        EXPECT_LE(accelerationMiss, estimate.accelerationError) << name << " step " << step;
        EXPECT_LT(estimate.rateError, 1e-6 * scale) << name;
        if (rateMiss > 0) largestRatio = std::fmax(largestRatio, rateMiss / estimate.rateError);
      }
    }
    // The estimates are not the kernel's bits, and the bound is not loose by
    // more than ten thousand times.
    EXPECT_GT(largestRatio, 1e-4) << name;
  }
}

// CaseModel::Events walks by the estimates; the kernel's own walk
// (CaseEventWalk, every step evaluated) must list the same events to the bit,
// close pairs and slack water included, for every year of a century, for
// offsets west and east of UTC.
class CenturyOfWalks : public ::testing::TestWithParam<const char*> {};

TEST_P(CenturyOfWalks, ListTheKernelsEventsToTheBit) {
  const char* name = GetParam();
  const StationData station = testing::LoadShipped(name);
  std::size_t events = 0;
  for (int year = 1951; year <= 2050; ++year) {
    const int offset = (year % 2 == 0 ? -5 : 10) * 3600;
    const CaseModel model = YearCase(station, year, offset);
    const double from = model.Origin() - 30;
    const double to = model.Origin() + 8784;
    const std::vector<TideEvent> walked = model.Events(from, to);
    CaseEventWalk kernels(model, from, to, CaseEventWalk::Listing{});
    const std::vector<TideEvent> expected = kernels.All();
    ASSERT_EQ(walked.size(), expected.size()) << name << " " << year;
    for (std::size_t k = 0; k < walked.size(); ++k) {
      ASSERT_EQ(walked[k].time, expected[k].time) << name << " " << year << " #" << k;
      ASSERT_EQ(walked[k].value, expected[k].value) << name << " " << year << " #" << k;
      ASSERT_EQ(walked[k].kind, expected[k].kind) << name << " " << year << " #" << k;
    }
    events += walked.size();
  }
  EXPECT_GT(events, 100u * 700) << name;  // Pensacola turns about twice a day
}

INSTANTIATE_TEST_SUITE_P(ShippedStations, CenturyOfWalks, ::testing::ValuesIn(Stations));

}  // namespace
}  // namespace tide
