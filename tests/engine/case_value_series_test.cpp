// A listing's values by turning the case's rows on from one time to the next:
// within the stated bound of the kernel's value at every step, the kernel's
// own bits wherever the turns are taken afresh.
#include "engine/case_value_series.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "calendar/civil_date.hpp"
#include "engine/case_model.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"

namespace tide {
namespace {

const char* const Stations[] = {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"};

// The bound of CaseValueSeries for a year's case: 2e-10 of the sum of |fH|.
double Bound(const ConstituentTable& table) {
  double sum = 0;
  for (const ConstituentRow& row : table.rows) sum += std::fabs(row.fH);
  return 2e-10 * sum;
}

TEST(CaseValueSeries, StaysWithinItsBoundOfTheKernelAtEveryStep) {
  const struct {
    std::int64_t stepSeconds;
    std::int64_t count;
  } listings[] = {{3600, 366 * 24}, {600, 31 * 144}, {60, 2 * 1440}, {86400, 366}, {5400, 1000}};
  for (const char* name : Stations) {
    const StationData station = testing::LoadShipped(name);
    const CaseModel model = CaseOverDays(station, DaysFromCivil({2026, 1, 1}),
                                         DaysFromCivil({2026, 12, 31}), -5 * 3600);
    const double bound = Bound(model.Table());
    for (const auto& listing : listings) {
      const double step = static_cast<double>(listing.stepSeconds) / 3600;
      const std::unique_ptr<ValueSeries> series = model.ValuesEvery(step);
      double largest = 0;
      for (std::int64_t k = 0; k < listing.count; ++k) {
        const double t = model.Origin() + static_cast<double>(k * listing.stepSeconds) / 3600;
        const double value = series->At(t);
        const double exact = model.ValueAt(t);
        if (k % CaseValueSeries::RestartSteps == 0) {
          ASSERT_EQ(value, exact) << name << " step " << step << " #" << k;
        }
        ASSERT_LE(std::fabs(value - exact), bound) << name << " step " << step << " #" << k;
        largest = std::fmax(largest, std::fabs(value - exact));
      }
      // Turned on, not computed afresh: the last bits differ somewhere.
      EXPECT_GT(largest, 0) << name << " step " << step;
    }
  }
}

// A time off the step grid (a listing that skips, or goes back) is computed
// afresh, and the series goes on from there.
TEST(CaseValueSeries, TakesATimeOffTheStepGridAfresh) {
  const CaseModel model =
      CaseOverDays(testing::LoadShipped("BOSTON.TXT"), DaysFromCivil({2026, 1, 1}),
                   DaysFromCivil({2026, 12, 31}), 0);
  const std::unique_ptr<ValueSeries> series = model.ValuesEvery(1.0);
  const double bound = Bound(model.Table());
  const double t0 = model.Origin() + 100;
  const struct {
    double t;
    bool afresh;
  } times[] = {
      {t0, true},      {t0 + 1, false},       {t0 + 2.5, true},  // skips half a step
      {t0 + 1, true},  {t0 + 1 + 1e-6, true},                    // back; a hair off the grid
      {t0 - 30, true}, {t0 - 29, false},      {t0 - 28, false},
  };
  for (const auto& c : times) {
    const double value = series->At(c.t);
    if (c.afresh) {
      EXPECT_EQ(value, model.ValueAt(c.t)) << c.t - t0;
    } else {
      EXPECT_NEAR(value, model.ValueAt(c.t), bound) << c.t - t0;
    }
  }
}

}  // namespace
}  // namespace tide
