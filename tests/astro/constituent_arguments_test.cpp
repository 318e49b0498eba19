/*
 * Tests the table of 37 constituents: their names and order, their speeds and their starting
 * arguments V0+u. ArgumentsFor takes two dates through the whole chain of elements, orbit terms
 * and arguments, while one test feeds hand-made elements straight into the last step to check its
 * formulas alone. Rows are numbered from 1, so the plain arrays of expected values are read at k -
 * 1.
 */
#include "astro/constituent_arguments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/angles.hpp"
#include "calendar/parse_date.hpp"

namespace tide {
namespace {

double Degrees(double radians) {
  return radians / DegreesToRadians;
}

// The end date counts as a whole day, hence the added 1. For 2024/06/01 to 2024/06/03 the start is
// 2460462.5, the stop 2460465.5 and the middle 2460464.0; for a single date the middle is its
// noon.
PerConstituent<ConstituentAngles> ArgumentsFor(std::string_view start, std::string_view end) {
  const DayNumber startDay = ParseDate(start).dayNumber;
  const DayNumber stopDay = ParseDate(end).dayNumber + 1;
  const DayNumber middleDay = (startDay + stopDay) / 2;
  const AstroElements elements = ComputeAstroElements(startDay, middleDay);
  return ComputeConstituentArguments(elements, ComputeOrbitTerms(elements, startDay, middleDay));
}

TEST(ConstituentNames, ListTheThirtySevenInTableOrder) {
  const char* expected[] = {"M2",   "S2",     "N2",  "K1", "M4",    "O1",    "M6",     "(MK)3",
                            "S4",   "(MN)4",  "Nu2", "S6", "Mu2",   "(2N)2", "(OO)1",  "Lmbda2",
                            "S1",   "M1",     "J1",  "Mm", "Ssa",   "Sa",    "MSf",    "Mf",
                            "Rho1", "Q1",     "T2",  "R2", "(2Q)1", "P1",    "(2SM)2", "M3",
                            "L2",   "(2MK)3", "K2",  "M8", "(MS)4"};
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_EQ(ConstituentNames()[k], expected[k - 1]) << k;
    // Six characters is the longest name in the table, as in "Lmbda2" or "(2SM)2".
    EXPECT_LE(ConstituentNames()[k].size(), 6u) << k;
  }
}

// The speeds in degrees per hour of the argument table's last column, which every
// date from 1900 to 2036 rounds to.
TEST(ComputeConstituentArguments, GivesTheTabulatedSpeedsFrom1900To2036) {
  const double speeds[] = {
      28.984104, 30.000000, 28.439730, 15.041069,  57.968208, 13.943036, 86.952313, 44.025173,
      60.000000, 57.423834, 28.512583, 90.000000,  27.968208, 27.895355, 16.139102, 29.455625,
      15.000000, 14.496694, 15.585443, 0.544375,   0.082137,  0.041069,  1.015896,  1.098033,
      13.471515, 13.398661, 29.958933, 30.041067,  12.854286, 14.958931, 31.015896, 43.476156,
      29.528479, 42.927140, 30.082137, 115.936417, 58.984104};
  // The loops cover 274 dates of 37 rows. The ASSERT inside stops the test at the first miss, so
  // one wrong speed is not reported hundreds of times; 5e-7 is half a unit of the sixth decimal.
  for (int year = 1900; year <= 2036; ++year) {
    for (const char* monthDay : {"/01/01", "/07/15"}) {
      const std::string date = std::to_string(year) + monthDay;
      const PerConstituent<ConstituentAngles> c = ArgumentsFor(date, date);
      for (int k = 1; k <= ConstituentCount; ++k)
        ASSERT_NEAR(Degrees(c[k].speed), speeds[k - 1], 5e-7) << date << " row " << k;
    }
  }
}

// T is pi at 00:00 of every starting date, so the purely solar-day constituents have
// fixed arguments.
TEST(ComputeConstituentArguments, FixesTheSolarDayConstituents) {
  for (const char* date : {"1900/01/01", "1950/06/15", "2000/02/29", "2024/06/01", "2100/12/31"}) {
    const PerConstituent<ConstituentAngles> c = ArgumentsFor(date, date);
    // These comparisons are exact. S2, S4 and S6 turn through whole turns (2T = 2 pi for S2) and
    // must be reduced to 0 itself, since a value just below a full turn would be the same angle
    // but would fail here.
    EXPECT_EQ(c[17].v0u, Pi) << date;   // S1: 180 degrees
    EXPECT_EQ(c[2].v0u, 0.0) << date;   // S2
    EXPECT_EQ(c[9].v0u, 0.0) << date;   // S4
    EXPECT_EQ(c[12].v0u, 0.0) << date;  // S6
  }
}

// Hand-built elements and orbit terms, and V0+u written out from the argument table
// row by row (T = pi, 90 degrees = pi/2), reduced into one turn.
TEST(ComputeConstituentArguments, CombinesTheArgumentColumns) {
  // The values all differ, so a term taken from the wrong field changes the sum and shows up in
  // the rows that use it.
  AstroElements e;
  e.s = 1.1;
  e.h = 0.7;
  e.p = 0.3;
  e.p1 = 4.9;
  OrbitTerms o;
  o.xi = 0.031;
  o.nu = 0.037;
  o.nuPrime = 0.023;
  o.nuDoublePrime = 0.029;
  // Negative values, so subtracting them raises the sum: the "- o.R" of row 33 adds 0.11. This
  // catches a lost sign.
  o.qu = -0.047;
  o.R = -0.11;
  const PerConstituent<ConstituentAngles> table = ComputeConstituentArguments(e, o);

  const double T = Pi;
  const struct {
    int row;
    double v0u;
  } cases[] = {
      {1, 2 * T - 2 * e.s + 2 * e.h + 2 * o.xi - 2 * o.nu},
      {4, T + e.h - Pi / 2 - o.nuPrime},
      {6, T - 2 * e.s + e.h + Pi / 2 + 2 * o.xi - o.nu},
      {8, 3 * T - 2 * e.s + 3 * e.h - Pi / 2 + 2 * o.xi - 2 * o.nu - o.nuPrime},
      {15, T + 2 * e.s + e.h - Pi / 2 - 2 * o.xi - o.nu},
      {16, 2 * T - e.s + e.p + Pi + 2 * o.xi - 2 * o.nu},
      {18, T - e.s + e.h + e.p - Pi / 2 - o.nu - o.qu},
      {19, T + e.s + e.h - e.p - Pi / 2 - o.nu},
      {20, e.s - e.p},
      {24, 2 * e.s - 2 * o.xi},
      {27, 2 * T - e.h + e.p1},
      {28, 2 * T + e.h - e.p1 + Pi},
      {30, T - e.h + Pi / 2},
      {31, 2 * T + 2 * e.s - 2 * e.h - 2 * o.xi + 2 * o.nu},
      {33, 2 * T - e.s + 2 * e.h - e.p + Pi + 2 * o.xi - 2 * o.nu - o.R},
      {34, 3 * T - 4 * e.s + 3 * e.h + Pi / 2 + 4 * o.xi - 4 * o.nu + o.nuPrime},
      {35, 2 * T + 2 * e.h - 2 * o.nuDoublePrime},
      {36, 8 * T - 8 * e.s + 8 * e.h + 8 * o.xi - 8 * o.nu},
      {37, 4 * T - 2 * e.s + 2 * e.h + 2 * o.xi - 2 * o.nu},
  };
  for (const auto& c : cases) {
    // The expected sums are reduced too, as some span several turns. Row 36 gives 8 pi - 3.248,
    // which becomes 2 pi - 3.248, about 3.035; row 1 gives 2 pi - 0.812 and stays as it is.
    EXPECT_NEAR(table[c.row].v0u, ReduceRadians(c.v0u), 1e-12)
        << table[c.row].v0u << " row " << c.row;
    // The range is checked separately because the tolerance above would accept a result slightly
    // below 0.
    EXPECT_GE(table[c.row].v0u, 0.0);
    EXPECT_LT(table[c.row].v0u, TwoPi);
  }
}

// The speeds belong to the starting date alone; the u terms follow the middle date.
TEST(ComputeConstituentArguments, KeepsSpeedsApartFromTheNodalTerms) {
  const PerConstituent<ConstituentAngles> shortCase = ArgumentsFor("2024/06/01", "2024/06/03");
  // The end lies 365 days later with the same start, which moves the middle day by 182.5 days. The
  // speeds must stay identical while the node, and with it u, has moved.
  const PerConstituent<ConstituentAngles> longCase = ArgumentsFor("2024/06/01", "2025/06/03");
  for (int k = 1; k <= ConstituentCount; ++k) EXPECT_EQ(shortCase[k].speed, longCase[k].speed) << k;
  EXPECT_NE(shortCase[1].v0u, longCase[1].v0u);    // M2 carries 2XI - 2NU
  EXPECT_EQ(shortCase[22].v0u, longCase[22].v0u);  // Sa has no u term
}

}  // namespace
}  // namespace tide
