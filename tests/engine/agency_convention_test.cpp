// The agency's convention over UTC years (YearModel by AgencyConvention, the
// general harmonic model), on a fixture of one shallow-water
// constituent, MS4 (M2 + S2): a pure cosine of MS4's speed, so its highs are
// f x H and its lows -f x H, half its period apart, across New Year as within
// a year.
#include "engine/agency_convention.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/harmonic_table.hpp"
#include "engine/yearly_events.hpp"

namespace tide {
namespace {

constexpr double Ms4DegreesPerHour = 28.9841042 + 30.0;  // M2 plus S2
constexpr double HalfPeriod = 180 / Ms4DegreesPerHour;   // hours

TEST(AgencyConvention, OneShallowWaterConstituentGivesItsCosineAcrossNewYear) {
  const YearModel model(
      AgencyConvention({{"MS4", 2.0, 40}}, CurveKind::Heights, 1.5, M1Argument::PerigeeInArgument),
      2026, 2027);
  const double newYear = UtcYearStart(2027);
  const std::vector<TideEvent> events = model.Events(newYear - 24, newYear + 24);
  ASSERT_GE(events.size(), 15u);
  const double f2026 = BuildHarmonicTable(std::vector<HarmonicConstant>{{"MS4", 1, 0}}, 2026,
                                          CurveKind::Heights, 0, M1Argument::PerigeeInArgument)
                           .rows[0]
                           .f;
  const double f2027 = BuildHarmonicTable(std::vector<HarmonicConstant>{{"MS4", 1, 0}}, 2027,
                                          CurveKind::Heights, 0, M1Argument::PerigeeInArgument)
                           .rows[0]
                           .f;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TideEvent& e = events[i];
    const double f = e.time < newYear ? f2026 : f2027;
    const bool high = e.kind == TideEventKind::High;
    EXPECT_NEAR(e.value, 1.5 + (high ? 2 * f : -2 * f), 1e-6) << i;
    if (i > 0) {
      EXPECT_NE(e.kind, events[i - 1].kind) << i;  // alternate, none twice at New Year
      EXPECT_NEAR(e.time - events[i - 1].time, HalfPeriod, 0.01) << i;
    }
  }
  // The speed is the sum of its components': the value a period later.
  const double t = newYear + 100;
  EXPECT_NEAR(model.At(t).value, model.At(t + 2 * HalfPeriod).value, 1e-7);
}

TEST(AgencyConvention, AYearNotSetUpIsComputedTheSame) {
  const std::vector<AgencyConvention::Constant> constants{{"M2", 1.0, 10}, {"M4", 0.2, 70}};
  const AgencyConvention convention(constants, CurveKind::Heights, 0,
                                    M1Argument::PerigeeInArgument);
  const YearModel set(convention, 2027, 2027);
  const YearModel other(convention, 2020, 2020);
  const double t = UtcYearStart(2027) + 4000.25;
  EXPECT_EQ(set.At(t).value, other.At(t).value);
  const auto a = set.Events(t, t + 30);
  const auto b = other.Events(t, t + 30);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].time, b[i].time);
}

TEST(AgencyConvention, RefusesANameItDoesNotKnow) {
  EXPECT_THROW(YearModel(AgencyConvention({{"XX9", 1, 0}}, CurveKind::Heights, 0,
                                          M1Argument::PerigeeInArgument),
                         2027, 2027),
               HarmonicConstantError);
  // Refused when no year is set up as well.
  EXPECT_THROW(YearModel(AgencyConvention({{"XX9", 1, 0}}, CurveKind::Heights, 0,
                                          M1Argument::PerigeeInArgument),
                         2027, 2026),
               HarmonicConstantError);
}

}  // namespace
}  // namespace tide
