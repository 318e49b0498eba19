#include "astro/node_factors.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.hpp"

namespace tide {
namespace {

// Elements built by hand: w and i of the worked cases, the node longitude given.
AstroElements ElementsWithNode(double nodeDegrees) {
  AstroElements e;
  e.w = 23.452294 * DegreesToRadians;
  e.i = 5.1453964 * DegreesToRadians;
  e.N = nodeDegrees * DegreesToRadians;
  return e;
}

ConstituentTable FactorsAtNode(double nodeDegrees, const StationData& station = {}) {
  const AstroElements e = ElementsWithNode(nodeDegrees);
  ConstituentTable table;
  ComputeNodeFactors(e, ComputeOrbitTerms(e, 0.5, 0.5), station, table);
  return table;
}

// The worked values at the node's extremes, to four decimals.
TEST(ComputeNodeFactors, MatchesTheWorkedBaseFactors) {
  const struct {
    double N;
    double fM2, fK1, fO1, fK2, fJ1, fMm, fMf, fOO1;
  } cases[] = {
      {0, 0.9632, 1.1128, 1.1828, 1.3171, 1.1651, 0.8714, 1.4523, 1.7834},
      {180, 1.0378, 0.8816, 0.8057, 0.7476, 0.8267, 1.1312, 0.6254, 0.4855},
  };
  for (const auto& c : cases) {
    const ConstituentTable t = FactorsAtNode(c.N);
    EXPECT_NEAR(t.rows[1].f, c.fM2, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[4].f, c.fK1, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[6].f, c.fO1, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[35].f, c.fK2, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[19].f, c.fJ1, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[20].f, c.fMm, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[24].f, c.fMf, 5e-5) << c.N;
    EXPECT_NEAR(t.rows[15].f, c.fOO1, 5e-5) << c.N;
  }
}

// The compound and overtide rows copy, raise and multiply the rows before them; the
// solar rows are 1; MSf takes the Mm factor, not the M2 one.
TEST(ComputeNodeFactors, DerivesEachRowFromTheRowsBeforeIt) {
  for (double N : {0.0, 75.0, 180.0, 290.0}) {
    const AstroElements e = ElementsWithNode(N);
    const OrbitTerms o = ComputeOrbitTerms(e, 0.5, 0.5);
    ConstituentTable t;
    ComputeNodeFactors(e, o, StationData{}, t);
    const double m2 = t.rows[1].f;
    const double k1 = t.rows[4].f;
    const double o1 = t.rows[6].f;
    for (int k : {2, 9, 12, 17, 21, 22, 27, 28, 30}) EXPECT_EQ(t.rows[k].f, 1.0) << k;
    for (int k : {3, 11, 13, 14, 16, 31, 37}) EXPECT_EQ(t.rows[k].f, m2) << k;
    for (int k : {25, 26, 29}) EXPECT_EQ(t.rows[k].f, o1) << k;
    EXPECT_EQ(t.rows[23].f, t.rows[20].f);
    EXPECT_NE(t.rows[23].f, m2);
    const struct {
      int row;
      double f;
    } compounds[] = {{5, m2 * m2},       {7, m2 * m2 * m2},  {8, m2 * k1},
                     {10, m2 * m2},      {18, o1 * o.invQa}, {32, std::sqrt(m2) * m2},
                     {33, m2 * o.invRa}, {34, m2 * m2 * k1}, {36, m2 * m2 * m2 * m2}};
    for (const auto& c : compounds) EXPECT_NEAR(t.rows[c.row].f, c.f, 1e-14) << c.row;
  }
}

// A station with M2 = 1.0 and S2 = 0.5: fH 0.9632 and 0.5, sum 1.4632 (fM2 at N = 0).
TEST(ComputeNodeFactors, ScalesTheAmplitudesAndSumsThem) {
  StationData station;
  station.amplitude[1] = 1.0;
  station.amplitude[2] = 0.5;
  const ConstituentTable t = FactorsAtNode(0, station);
  EXPECT_NEAR(t.rows[1].fH, 0.9632, 5e-5);
  EXPECT_EQ(t.rows[2].fH, 0.5);
  EXPECT_NEAR(t.amplitudeSum, 1.4632, 5e-5);
  for (int k = 3; k <= ConstituentCount; ++k) EXPECT_EQ(t.rows[k].fH, 0.0) << k;
}

// The sum bounds the plot: for square-root currents it is the root of the sum, never
// NaN, since only negative amplitudes can make the sum negative.
TEST(ComputeNodeFactors, TakesTheRootOfTheSumForSquareRootCurrents) {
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
    const ConstituentTable t = FactorsAtNode(120, station);
    EXPECT_EQ(t.amplitudeSum, c.amplitudeSum) << c.kind << ", " << c.s2Amplitude;
    if (c.s2Amplitude == 0.0) {
      for (int k = 1; k <= ConstituentCount; ++k) EXPECT_EQ(t.rows[k].fH, 0.0) << k;
    }
  }
}

}  // namespace
}  // namespace tide
