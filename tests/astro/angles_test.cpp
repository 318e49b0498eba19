/*
 * Checks the angle constants, the reductions into one turn and the full-circle arc tangent against
 * tables of cases; a failed case prints its input.
 */
#include "astro/angles.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(AngleConstants, AreFormedFromPi) {
  EXPECT_EQ(Pi, 3.14159265358979323846);  // the double nearest to pi
  EXPECT_EQ(DegreesToRadians, Pi / 180.0);
  EXPECT_EQ(TwoPi, 2.0 * Pi);
}

TEST(ReduceDegrees, BringsAnglesIntoOneTurn) {
  // The range includes 0 but not 360, so 360 and -360 both give 0; -730 needs three turns added to
  // reach 350.
  const struct {
    double x, reduced;
  } cases[] = {{-10, 350}, {720, 0}, {359.5, 359.5}, {0, 0}, {360, 0}, {-360, 0}, {-730, 350}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReduceDegrees(c.x), c.reduced) << c.x;
}

TEST(ReduceRadians, BringsAnglesIntoOneTurn) {
  const struct {
    double x, reduced;
  } cases[] = {
      {-Pi / 2, 1.5 * Pi}, {5 * Pi, Pi}, {0.25, 0.25}, {-TwoPi, 0}, {2000.0, 2000.0 - 318 * TwoPi}};
  for (const auto& c : cases) EXPECT_NEAR(ReduceRadians(c.x), c.reduced, 1e-12) << c.x;
  for (double x : {-1e4, -1.0, 0.0, 3.0, 6.2831, 1e4}) {
    EXPECT_GE(ReduceRadians(x), 0.0) << x;
    EXPECT_LT(ReduceRadians(x), TwoPi) << x;
  }
}

// The quadrant rules of the full-circle arc tangent: results lie in (-pi/2, 3pi/2).
TEST(FullCircleAtan, PlacesTheAngleByTheSignsOfBothSides) {
  // For (-1, -1) the quotient's angle of pi/4 is moved on by pi to 1.25 pi. Just below the
  // negative x axis the result runs on past pi instead of jumping to -pi, as the last case shows.
  const struct {
    double y, x, angle;
  } cases[] = {
      {1, -1, 0.75 * Pi}, {-1, -1, 1.25 * Pi},    {-1, 1, -0.25 * Pi}, {1, 1, 0.25 * Pi},
      {0, -1, Pi},        {2, 0, 0.5 * Pi},       {-2, 0, -0.5 * Pi},  {0, 0, 0},
      {0, 3, 0},          {-1e-9, -1, Pi + 1e-9},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FullCircleAtan(c.y, c.x), c.angle, 1e-15) << c.y << ", " << c.x;
}

}  // namespace
}  // namespace tide
