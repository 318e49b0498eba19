#include "engine/harmonic_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/angles.hpp"

namespace tide {
namespace {

// A fixture station with one shallow-water constituent, 2MS6 (twice M2 plus
// S2): 0.5 ft, phase lag 40 degrees, mean level 1 ft, for 2026. Worked from the
// definition: speed 2 (2T - 2s + 2h)' + (2T)' = 6T' - 4s' + 4h', that is
// 87.9682084 degrees an hour; V0 = 6T - 4s + 4h at 00:00 UTC of 1 January (T = 180);
// u = 2 u(M2) = 4 xi - 4 nu and f = f(M2) squared = (cos^4(I/2) / 0.9154)^2 at 1 July.
TEST(ConstituentTable, OneShallowWaterConstituentGivesItsCurve) {
  const HarmonicConstant constants[] = {{"2MS6", 0.5, 40}};
  const ConstituentTable table =
      BuildHarmonicTable(constants, 2026, CurveKind::Heights, 1.0, M1Argument::PerigeeInArgument);
  ASSERT_EQ(table.rows.size(), 1u);

  const StandardAstronomy a = ComputeStandardAstronomy(2026);
  const double speed = 6 * 15 * DegreesToRadians - 4 * a.sRate + 4 * a.hRate;
  EXPECT_NEAR(speed / DegreesToRadians, 87.9682084, 1E-6);
  const double V0 = 6 * Pi - 4 * a.s + 4 * a.h;
  const double u = 4 * a.xi - 4 * a.nu;
  const double f = std::pow(std::pow(std::cos(a.I / 2), 4) / 0.9154, 2);
  EXPECT_NEAR(table.rows[0].f, f, 1E-14);
  for (const double t : {0.0, 1.0, 3.25, 100.0, 4000.5, 8759.0}) {
    const double angle = speed * t + V0 + u - 40 * DegreesToRadians;
    const Prediction p = EvaluateHarmonic(table, t);
    EXPECT_NEAR(p.value, 1.0 + 0.5 * f * std::cos(angle), 1E-9) << t;
    EXPECT_NEAR(p.rate, -0.5 * f * speed * std::sin(angle), 1E-9) << t;
    EXPECT_NEAR(p.acceleration, -0.5 * f * speed * speed * std::cos(angle), 1E-9) << t;
  }
  EXPECT_NEAR(table.amplitudeSum, 0.5 * f, 1E-15);
}

// A square-root current: the signed root of the sum for the value, the sum's
// own rate and acceleration; the amplitude sum is the root of the fH sum.
TEST(ConstituentTable, SquareRootCurrentsTakeTheSignedRootOfTheSum) {
  const HarmonicConstant constants[] = {{"S2", 4, 0}, {"S4", 0, 10}};
  const ConstituentTable table = BuildHarmonicTable(constants, 2026, CurveKind::SquareRootCurrents,
                                                    0.5, M1Argument::PerigeeInArgument);
  EXPECT_EQ(table.rows.size(), 1u);  // the zero amplitude costs nothing
  EXPECT_DOUBLE_EQ(table.amplitudeSum, 2.0);
  const double speed = 30 * DegreesToRadians;
  // S2's V0 is 2T = 360 degrees: the sum is 4 cos(30 t), so -4 at six hours.
  const Prediction atSix = EvaluateHarmonic(table, 6);
  EXPECT_NEAR(atSix.value, 0.5 - 2.0, 1E-12);
  EXPECT_NEAR(atSix.acceleration, 4 * speed * speed, 1E-12);
  EXPECT_NEAR(EvaluateHarmonic(table, 0).value, 0.5 + 2.0, 1E-12);
}

TEST(ConstituentTable, UnknownAndRepeatedNamesAreRefusedByName) {
  const struct {
    std::vector<HarmonicConstant> constants;
    std::string message;
    std::string name;
  } cases[] = {
      {{{"M2", 1, 0}, {"SA_KV", 0.1, 0}}, "UNKNOWN CONSTITUENT SA_KV", "SA_KV"},
      {{{"M2", 1, 0}, {"XX9", 0.1, 0}}, "UNKNOWN CONSTITUENT XX9", "XX9"},
      {{{"Lmbda2", 1, 0}, {"LAM2", 0.1, 0}}, "CONSTITUENT GIVEN TWICE LAM2", "LAM2"},
  };
  for (const auto& c : cases) {
    try {
      BuildHarmonicTable(c.constants, 2026, CurveKind::Heights, 0, M1Argument::PerigeeInArgument);
      ADD_FAILURE() << c.message;
    } catch (const HarmonicConstantError& error) {
      EXPECT_EQ(error.what(), c.message);
      EXPECT_EQ(error.name(), c.name);
    }
  }
}

// The rows keep the order of the constants, and the sums run in that order, so
// the same constants in the same order give the same bits in any year.
TEST(ConstituentTable, RowsFollowTheConstantsAndTheYearsAstronomy) {
  const HarmonicConstant constants[] = {{"M2", 1, 10}, {"MA2", 0.1, 20}, {"MB2", 0.1, 30}};
  const ConstituentTable y2026 =
      BuildHarmonicTable(constants, 2026, CurveKind::Heights, 0, M1Argument::PerigeeInArgument);
  const ConstituentTable y2027 =
      BuildHarmonicTable(constants, 2027, CurveKind::Heights, 0, M1Argument::PerigeeInArgument);
  ASSERT_EQ(y2026.rows.size(), 3u);
  EXPECT_EQ(y2026.rows[1].name, "MA2");
  EXPECT_EQ(y2026.rows[0].f, y2026.rows[1].f);  // MA2 and MB2 take M2's factor
  EXPECT_NE(y2026.rows[0].phase, y2027.rows[0].phase);
  EXPECT_NE(y2026.rows[0].f, y2027.rows[0].f);
  EXPECT_EQ(y2026.rows[0].speed, BuildHarmonicTable(constants, 2026, CurveKind::Heights, 0,
                                                    M1Argument::PerigeeInArgument)
                                     .rows[0]
                                     .speed);
}

// Every constituent the model knows at once (the kernel's working arrays at
// their full size, its angle groups all in use): the sums of the rows one by one.
TEST(ConstituentTable, EveryKnownConstituentAtOnceSumsItsRows) {
  std::vector<HarmonicConstant> constants;
  double amplitude = 0.01;
  for (const StandardConstituent& c : StandardConstituents()) {
    constants.push_back({c.name, amplitude, 7.0 * static_cast<double>(constants.size())});
    amplitude += 0.003;
  }
  const ConstituentTable table =
      BuildHarmonicTable(constants, 2031, CurveKind::Heights, 0.25, M1Argument::PerigeeInArgument);
  ASSERT_EQ(table.rows.size(), StandardConstituentCount);
  // A walk runs past its year's end, and `At` may ask of a year long before or
  // after the table's: the products of the six angles' powers stay as exact.
  for (const double t : {0.0, 17.3, 2000.0, 8700.25, -9000.5, 90000.75}) {
    double value = 0.25, rate = 0, acceleration = 0;
    for (const ConstituentRow& row : table.rows) {
      const double angle = row.speed * t + row.phase;
      value += row.fH * std::cos(angle);
      rate -= row.fH * row.speed * std::sin(angle);
      acceleration -= row.fH * row.speed * row.speed * std::cos(angle);
    }
    const Prediction p = EvaluateHarmonic(table, t);
    EXPECT_NEAR(p.value, value, 1E-10) << t;
    EXPECT_NEAR(p.rate, rate, 1E-10) << t;
    EXPECT_NEAR(p.acceleration, acceleration, 1E-9) << t;
  }
}

}  // namespace
}  // namespace tide
