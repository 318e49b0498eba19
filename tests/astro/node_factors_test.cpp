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

PerConstituent<double> FactorsAtNode(double nodeDegrees) {
  const AstroElements e = ElementsWithNode(nodeDegrees);
  return ComputeNodeFactors(e, ComputeOrbitTerms(e, 0.5, 0.5));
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
    const PerConstituent<double> f = FactorsAtNode(c.N);
    EXPECT_NEAR(f[1], c.fM2, 5e-5) << c.N;
    EXPECT_NEAR(f[4], c.fK1, 5e-5) << c.N;
    EXPECT_NEAR(f[6], c.fO1, 5e-5) << c.N;
    EXPECT_NEAR(f[35], c.fK2, 5e-5) << c.N;
    EXPECT_NEAR(f[19], c.fJ1, 5e-5) << c.N;
    EXPECT_NEAR(f[20], c.fMm, 5e-5) << c.N;
    EXPECT_NEAR(f[24], c.fMf, 5e-5) << c.N;
    EXPECT_NEAR(f[15], c.fOO1, 5e-5) << c.N;
  }
}

// The compound and overtide rows copy, raise and multiply the rows before them; the
// solar rows are 1; MSf takes the Mm factor, not the M2 one.
TEST(ComputeNodeFactors, DerivesEachRowFromTheRowsBeforeIt) {
  for (double N : {0.0, 75.0, 180.0, 290.0}) {
    const AstroElements e = ElementsWithNode(N);
    const OrbitTerms o = ComputeOrbitTerms(e, 0.5, 0.5);
    const PerConstituent<double> f = ComputeNodeFactors(e, o);
    const double m2 = f[1];
    const double k1 = f[4];
    const double o1 = f[6];
    for (int k : {2, 9, 12, 17, 21, 22, 27, 28, 30}) EXPECT_EQ(f[k], 1.0) << k;
    for (int k : {3, 11, 13, 14, 16, 31, 37}) EXPECT_EQ(f[k], m2) << k;
    for (int k : {25, 26, 29}) EXPECT_EQ(f[k], o1) << k;
    EXPECT_EQ(f[23], f[20]);
    EXPECT_NE(f[23], m2);
    const struct {
      int row;
      double f;
    } compounds[] = {{5, m2 * m2},       {7, m2 * m2 * m2},  {8, m2 * k1},
                     {10, m2 * m2},      {18, o1 * o.invQa}, {32, std::sqrt(m2) * m2},
                     {33, m2 * o.invRa}, {34, m2 * m2 * k1}, {36, m2 * m2 * m2 * m2}};
    for (const auto& c : compounds) EXPECT_NEAR(f[c.row], c.f, 1e-14) << c.row;
  }
}

}  // namespace
}  // namespace tide
