/*
 * Tests the astronomical elements in three ways: against a worked case, by moving one of the two
 * input days at a time to see which elements follow it, and by checking ranges over widely spaced
 * dates. The elements come in radians and radians per hour, so the helpers convert them to degrees
 * and degrees per day before comparing.
 */
#include "astro/astro_elements.hpp"

#include <gtest/gtest.h>

#include "astro/angles.hpp"

namespace tide {
namespace {

constexpr DayNumber JuneFirst2024 = 2460462.5;   // startDay of 2024/06/01 to 2024/06/03
constexpr DayNumber JuneMiddle2024 = 2460464.0;  // its middleDay

double Degrees(double radians) {
  return radians / DegreesToRadians;
}
double DegreesPerDay(double radiansPerHour) {
  return radiansPerHour * 24.0 / DegreesToRadians;
}

// The worked case 2024/06/01 to 2024/06/03, stated to four decimals (rates to six).
TEST(ComputeAstroElements, MatchesTheWorkedCase) {
  const AstroElements e = ComputeAstroElements(JuneFirst2024, JuneMiddle2024);
  const struct {
    const char* name;
    // Half a unit of the last stated digit: 5e-5 for four decimals, 5e-7 for six and 5e-8 for the
    // seven decimals of p1Rate.
    double value, expected, tolerance;
  } cases[] = {
      {"s", Degrees(e.s), 358.8316, 5e-5},
      {"h", Degrees(e.h), 69.9762, 5e-5},
      {"p", Degrees(e.p), 356.7935, 5e-5},
      {"p1", Degrees(e.p1), 283.3604, 5e-5},
      {"N", Degrees(e.N), 12.7484, 5e-5},
      {"w", Degrees(e.w), 23.4361, 5e-5},
      {"i", Degrees(e.i), 5.1454, 5e-5},
      {"sRate", DegreesPerDay(e.sRate), 13.176396, 5e-7},
      {"hRate", DegreesPerDay(e.hRate), 0.985647, 5e-7},
      {"pRate", DegreesPerDay(e.pRate), 0.111403, 5e-7},
      {"p1Rate", DegreesPerDay(e.p1Rate), 0.0000471, 5e-8},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.name;
  EXPECT_NEAR(e.sRate, 0.00958, 5e-6);  // about 0.549 degrees an hour
}

// s..p1 and their rates follow the first day, N, w and i the middle day.
TEST(ComputeAstroElements, TakesEachElementAtItsOwnDay) {
  const AstroElements together = ComputeAstroElements(JuneFirst2024, JuneMiddle2024);
  const AstroElements laterMiddle = ComputeAstroElements(JuneFirst2024, JuneMiddle2024 + 100);
  const AstroElements laterStart = ComputeAstroElements(JuneFirst2024 + 100, JuneMiddle2024);

  // Exact equality is intended: an element that does not use the moved day must come out as the
  // same double, not merely close to it.
  EXPECT_EQ(laterMiddle.s, together.s);
  EXPECT_EQ(laterMiddle.sRate, together.sRate);
  EXPECT_EQ(laterMiddle.p1Rate, together.p1Rate);
  EXPECT_NE(laterMiddle.N, together.N);
  EXPECT_NE(laterMiddle.w, together.w);

  EXPECT_NE(laterStart.s, together.s);
  EXPECT_NE(laterStart.pRate, together.pRate);
  EXPECT_EQ(laterStart.N, together.N);
  EXPECT_EQ(laterStart.w, together.w);
}

TEST(ComputeAstroElements, KeepsAnglesInOneTurnAndTheInclinationFixed) {
  for (DayNumber day : {2415020.5, 2433282.5, 2451544.5, 2460462.5, 2488069.5}) {
    // Half a day after the start is the middle of a one-day span.
    const AstroElements e = ComputeAstroElements(day, day + 0.5);
    for (double angle : {e.s, e.h, e.p, e.p1, e.N, e.w, e.i}) {
      EXPECT_GE(angle, 0.0) << day;
      EXPECT_LT(angle, TwoPi) << day;
    }
    // The inclination is the same constant for each day tried; the worked case's 5.1454 is this
    // value rounded.
    EXPECT_EQ(e.i, 5.1453964 * DegreesToRadians) << day;
  }
}

}  // namespace
}  // namespace tide
