#include "astro/orbit_terms.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.hpp"

namespace tide {
namespace {

double Degrees(double radians) {
  return radians / DegreesToRadians;
}

// Elements built by hand: the obliquity and inclination of the worked node-factor
// cases, with the node longitude given.
AstroElements ElementsWithNode(double nodeDegrees) {
  AstroElements e;
  e.w = 23.452294 * DegreesToRadians;
  e.i = 5.1453964 * DegreesToRadians;
  e.N = nodeDegrees * DegreesToRadians;
  return e;
}

// The worked case 2024/06/01 to 2024/06/03, stated to four decimals (ratios to six).
TEST(ComputeOrbitTerms, MatchesTheWorkedCase) {
  const DayNumber startDay = 2460462.5;
  const DayNumber middleDay = 2460464.0;
  const OrbitTerms o =
      ComputeOrbitTerms(ComputeAstroElements(startDay, middleDay), startDay, middleDay);
  const struct {
    const char* name;
    double value, expected, tolerance;
  } cases[] = {
      {"I", Degrees(o.I), 28.4760, 5e-5},
      {"nu", Degrees(o.nu), 2.3789, 5e-5},
      {"xi", Degrees(o.xi), 2.1411, 5e-5},
      {"nuPrime", Degrees(o.nuPrime), 1.7004, 5e-5},
      {"nuDoublePrime", Degrees(o.nuDoublePrime), 1.8039, 5e-5},
      {"R", Degrees(o.R), -6.3943, 5e-5},
      {"qu", Degrees(o.qu), -2.7165, 5e-5},
      {"P", Degrees(o.perigeeArgument), 354.8195, 5e-5},
      {"sinI", o.sinI, 0.476791, 5e-7},
      {"fK1", o.k1Factor / o.k1Mean, 1.110829, 5e-7},
      {"fK2", o.k2Factor / o.k2Mean, 1.309743, 5e-7},
      {"invRa", o.invRa, 0.623862, 5e-7},
      {"invQa", o.invQa, 1.897400, 5e-7},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
}

// At the node's extremes the orbit is tilted by w + i or w - i and the intersection
// terms vanish; between pi and 2 pi NU is negative and XI changes form once cosNX turns
// positive (about 270 degrees). Expected values from the rules' own examples.
TEST(ComputeOrbitTerms, KeepsTheRangesOfTheFullCircleArcTangent) {
  const struct {
    double N, I, nu, xi;
  } cases[] = {
      {0, 28.5977, 0, 0},
      {180, 18.3069, 0, 0},
      {240, 21.3236, -12.3327, -11.4115},  // I, nu to 4 decimals: nu "about -12.3"
      {270, 23.9789, -12.7488, 348.3199},  // xi just below a full turn, not negative
      {330, 28.0199, -5.4774, 355.0613},
  };
  for (const auto& c : cases) {
    const OrbitTerms o = ComputeOrbitTerms(ElementsWithNode(c.N), 0.5, 0.5);
    EXPECT_NEAR(Degrees(o.I), c.I, 5e-5) << c.N;
    EXPECT_NEAR(Degrees(o.nu), c.nu, 5e-5) << c.N;
    EXPECT_NEAR(Degrees(o.xi), c.xi, 5e-5) << c.N;
  }
  EXPECT_NEAR(Degrees(ComputeOrbitTerms(ElementsWithNode(0), 0.5, 0.5).I), 23.452294 + 5.1453964,
              1e-9);
  EXPECT_NEAR(Degrees(ComputeOrbitTerms(ElementsWithNode(180), 0.5, 0.5).I), 23.452294 - 5.1453964,
              1e-9);
}

// The K2 angle is halved after the arc tangent, so a 2NU'' just below zero gives a
// small negative NU'' rather than one near pi.
TEST(ComputeOrbitTerms, HalvesTheK2AngleWithinItsRange) {
  for (double N = 0; N < 360; N += 7.5) {
    const OrbitTerms o = ComputeOrbitTerms(ElementsWithNode(N), 0.5, 0.5);
    EXPECT_GT(o.nuDoublePrime, -Pi / 4) << N;
    EXPECT_LT(o.nuDoublePrime, 3 * Pi / 4) << N;
    EXPECT_LT(std::abs(o.nuDoublePrime), 0.2) << N;  // a few degrees, never near pi
    if (std::sin(N * DegreesToRadians) < 0) {
      EXPECT_LT(o.nuDoublePrime, 0.0) << N;
    }
  }
}

// The perigee of the first day is carried to the middle day with its hourly rate.
TEST(ComputeOrbitTerms, CarriesThePerigeeToTheMiddleDay) {
  AstroElements e = ElementsWithNode(30);
  e.p = 1.0;
  e.pRate = 0.0001;
  const OrbitTerms oneDay = ComputeOrbitTerms(e, 2460462.5, 2460463.0);
  const OrbitTerms thirtyDays = ComputeOrbitTerms(e, 2460462.5, 2460477.5);
  EXPECT_NEAR(oneDay.perigeeArgument, 0.5 * 0.0001 * 24 + 1.0 - oneDay.xi, 1e-15);
  EXPECT_NEAR(thirtyDays.perigeeArgument, 15 * 0.0001 * 24 + 1.0 - thirtyDays.xi, 1e-15);
}

// The lunar and solar coefficients L = 0.50226... and S = 0.23019..., seen through the
// K1 and K2 terms at N = 0, where NU = 0 and each term is its lunar plus its solar part:
// B1 = sin(2w) S (about 0.1681) and B2 = sin^2(w) S (about 0.0365) for w = 23.45 degrees.
TEST(ComputeOrbitTerms, UsesTheLunarAndSolarCoefficients) {
  AstroElements e = ElementsWithNode(0);
  e.w = 23.45 * DegreesToRadians;
  e.i = 5.145 * DegreesToRadians;
  const OrbitTerms o = ComputeOrbitTerms(e, 0.5, 0.5);
  const double L = 0.502265;  // the stated digits, plus half of the next
  EXPECT_NEAR(o.k1Factor, std::sin(2 * o.I) * L + 0.1681, 5e-5);
  EXPECT_NEAR(o.k2Factor, o.sinI * o.sinI * L + 0.0365, 5e-5);
  const double meanInclination = 1 - 1.5 * std::sin(e.i) * std::sin(e.i);
  EXPECT_NEAR(o.k1Mean, std::sin(2 * e.w) * (meanInclination * L + 0.230195), 5e-6);
}

}  // namespace
}  // namespace tide
