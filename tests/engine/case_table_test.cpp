#include "engine/case_table.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "astro/angles.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/node_factors.hpp"
#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/engine_fixture.hpp"

namespace tide {
namespace {

using testing::AstronomyWithNode;

double Degrees(double radians) {
  return radians / DegreesToRadians;
}

// The table holds what astro computes for the same astronomy, row by row, with
// the names of the argument table and the station's kind and z0.
TEST(BuildCaseTable, CarriesTheAstronomyNamesKindAndMeanLevel) {
  StationData station;
  station.kind = 1;
  station.z0 = -0.25;
  const DayNumber startDay = ParseDate("2024/06/01").dayNumber;
  const CaseSpan span = MakeCaseSpan(startDay, ParseDate("2024/06/03").dayNumber);
  const CaseAstronomy astronomy = ComputeCaseAstronomy(span.startDay, span.middleDay);
  const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
  const PerConstituent<ConstituentAngles> angles =
      ComputeConstituentArguments(astronomy.elements, astronomy.orbit);
  const PerConstituent<double> factors = ComputeNodeFactors(astronomy.elements, astronomy.orbit);
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_EQ(table.Row(k).name, ConstituentNames()[k]) << k;
    EXPECT_EQ(table.Row(k).speed, angles[k].speed) << k;
    EXPECT_EQ(table.Row(k).v0u, angles[k].v0u) << k;
    EXPECT_EQ(table.Row(k).f, factors[k]) << k;
  }
  EXPECT_EQ(table.kind, CurveKind::Currents);
  EXPECT_EQ(table.z0, -0.25);
}

// V0+u of 350 degrees (Sa takes h alone) and a file epoch of 300 degrees, stored as
// -300: the phase is 650 degrees, left unreduced.
TEST(BuildCaseTable, LeavesThePhaseUnreduced) {
  CaseAstronomy astronomy;
  astronomy.elements.h = 350 * DegreesToRadians;
  StationData station;
  station.epoch[22] = -300;
  const ConstituentTable table = BuildCaseTable(station, astronomy);
  EXPECT_NEAR(Degrees(table.Row(22).v0u), 350, 1e-9);
  EXPECT_NEAR(Degrees(table.Row(22).phase), 650, 1e-9);
}

// Rows of zero amplitude still get their speed, argument and phase.
TEST(BuildCaseTable, FillsRowsWhateverTheAmplitude) {
  StationData station;
  station.epoch[5] = -12.5;  // M4 with amplitude 0
  const DayNumber startDay = ParseDate("2024/06/01").dayNumber;
  const ConstituentTable table = BuildCaseTable(station, startDay, startDay + 1.5);
  EXPECT_GT(table.Row(5).speed, 0.0);
  EXPECT_NEAR(table.Row(5).phase, table.Row(5).v0u + 12.5 * DegreesToRadians, 1e-15);
}

// A station with M2 = 1.0 and S2 = 0.5: fH 0.9632 and 0.5, sum 1.4632 (fM2 at N = 0).
TEST(BuildCaseTable, ScalesTheAmplitudesAndSumsThem) {
  StationData station;
  station.amplitude[1] = 1.0;
  station.amplitude[2] = 0.5;
  const ConstituentTable t = BuildCaseTable(station, AstronomyWithNode(0));
  EXPECT_NEAR(t.Row(1).fH, 0.9632, 5e-5);
  EXPECT_EQ(t.Row(2).fH, 0.5);
  EXPECT_NEAR(t.amplitudeSum, 1.4632, 5e-5);
  for (int k = 3; k <= ConstituentCount; ++k) EXPECT_EQ(t.Row(k).fH, 0.0) << k;
}

// The sum bounds the plot: for square-root currents it is the root of the sum, never
// NaN, since only negative amplitudes can make the sum negative.
TEST(BuildCaseTable, TakesTheRootOfTheSumForSquareRootCurrents) {
  const struct {
    double kind, s2Amplitude, amplitudeSum;
  } cases[] = {
      {0, 4.0, 4.0}, {1, 4.0, 4.0}, {2, 4.0, 2.0},  {0, 0.0, 0.0},
      {1, 0.0, 0.0}, {2, 0.0, 0.0}, {2, -4.0, 0.0}, {1, -4.0, -4.0},
  };
  for (const auto& c : cases) {
    StationData station;
    station.kind = c.kind;
    station.amplitude[2] = c.s2Amplitude;  // S2 has the factor 1
    const ConstituentTable t = BuildCaseTable(station, AstronomyWithNode(120));
    EXPECT_EQ(t.amplitudeSum, c.amplitudeSum) << c.kind << ", " << c.s2Amplitude;
    if (c.s2Amplitude == 0.0) {
      for (int k = 1; k <= ConstituentCount; ++k) EXPECT_EQ(t.Row(k).fH, 0.0) << k;
    }
  }
}

}  // namespace
}  // namespace tide
