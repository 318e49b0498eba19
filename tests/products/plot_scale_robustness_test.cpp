// Plot scales that came out of fuzzing (fuzz/corpus/plot_interval).

#include <gtest/gtest.h>

#include "products/plot_scale.hpp"

namespace tide {
namespace {

TEST(PlotScaleRobustness, ZeroColumnStaysInsideTheFrameForExtremeStations) {
  struct Case {
    double z0;
    double amplitudeSum;
  };
  const Case cases[] = {
      // Found by fuzzing: amplitudes of a few subnormals (a station file may
      // hold 5E-322) make the axis so short that columnsPerUnit is infinite,
      // and the zero column could not be converted to a column number.
      {0, 2.4e-322},
      {0, 5e-308},
      // An amplitude sum near the largest double scales up to infinite ends:
      // columnsPerUnit is 0 and the zero column not-a-number.
      {0, 1.5e308},
      {-1e308, 1.7e308},
  };
  for (const Case& c : cases) {
    const PlotScale scale = ComputePlotScale(c.z0, c.amplitudeSum);
    ASSERT_TRUE(scale.HasZeroLine()) << c.amplitudeSum;
    EXPECT_GE(scale.zeroColumn, 9) << c.amplitudeSum;
    EXPECT_LE(scale.zeroColumn, 77) << c.amplitudeSum;
  }
}

}  // namespace
}  // namespace tide
