/*
 * Checks that a curve is sampled evenly, both ends included, with one call of the function per
 * sample.
 */
#include "graph/curve_samples.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(SampleCurve, StepsOfAtMostOnePixelFromEndToEnd) {
  int calls = 0;
  const auto value = [&](double t) {
    ++calls;
    return 2 * t;
  };
  const auto samples = SampleCurve(value, 5, 29, 1200);
  ASSERT_EQ(samples.size(), 1201u);
  EXPECT_EQ(calls, 1201);
  EXPECT_EQ(samples.front().t, 5);
  EXPECT_EQ(samples.back().t, 29);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    // A step is 24 / 1200 = 0.02; the 1e-12 allows for rounding in the times.
    EXPECT_LE(samples[i].t - samples[i - 1].t, 24.0 / 1200 + 1e-12);
    EXPECT_EQ(samples[i].value, 2 * samples[i].t);
  }
  EXPECT_EQ(SampleCurve(value, 0, 1, 0).size(), 2u);  // one step at least
}

}  // namespace
}  // namespace tide
