#include "products/plot_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tide {
namespace {

TEST(ScaleUp, RoundsUpToTheNextHalfStepOfTheDecade) {
  // The worked table: half steps of 1 and more stay (the single-precision ln 10
  // makes their logarithm come out just low), 1 itself and values below 1 go up.
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{7.3, 7.5},    {13, 15}, {57, 60},   {9.9, 10},  {2.6, 3},    {2.5, 2.5},
                        {4.5, 4.5},    {10, 10}, {100, 100}, {1, 1.5},   {0.5, 0.55}, {0.25, 0.3},
                        {0.03, 0.035}, {3, 3},   {20, 20},   {0.1, 0.15}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ScaleUp(c.x), c.expected) << c.x;
}

TEST(ScaleUp, UsesTheSinglePrecisionLogarithmOfTen) {
  // With the double ln 10, log10(2.5) would be exact and 2.5 would go up to 3.
  EXPECT_EQ(L10, static_cast<double>(static_cast<float>(std::log(10.0))));
  EXPECT_GT(L10, std::log(10.0));
  EXPECT_DOUBLE_EQ(ScaleUp(2.5), 2.5);
}

TEST(ScaleUp, GivesZeroWhereThereIsNoDecade) {
  EXPECT_EQ(ScaleUp(0), 0);
  EXPECT_EQ(ScaleUp(-3), 0);
  EXPECT_EQ(ScaleUp(std::numeric_limits<double>::quiet_NaN()), 0);
}

struct ScaleCase {
  double z0, amplitudeSum;
  double plotTop, plotBottom, columnsPerUnit;
  int zeroColumn;  // 0 where the axis has no zero line
};

TEST(ComputePlotScale, FollowsTheWorkedScales) {
  // The worked examples of the plot scale: top and bottom half steps, 68 columns
  // between them, zero column floor(9 - columnsPerUnit * plotBottom + 0.5).
  const ScaleCase cases[] = {
      {0, 2.3, 2.5, -2.5, 13.6, 43},
      {2.5, 4, 6.5, -1.5, 8.5, 22},
      {0, 10, 10, -10, 3.4, 43},
      // 0.055 is below a tenth of plotTop = 2.5, so the bottom is -0.25.
      {1.0, 1.05, 2.5, -0.25, 68 / 2.75, 15},
      // Mean level above the amplitude sum: a positive bottom and no zero line.
      {3, 2.9, 6, 0.6, 68 / 5.4, 0},
      {5, 0.4, 5.5, 5, 136, 0},
  };
  for (const ScaleCase& c : cases) {
    const PlotScale scale = ComputePlotScale(c.z0, c.amplitudeSum);
    EXPECT_DOUBLE_EQ(scale.plotTop, c.plotTop) << c.z0 << " " << c.amplitudeSum;
    EXPECT_DOUBLE_EQ(scale.plotBottom, c.plotBottom) << c.z0 << " " << c.amplitudeSum;
    EXPECT_DOUBLE_EQ(scale.columnsPerUnit, c.columnsPerUnit) << c.z0 << " " << c.amplitudeSum;
    EXPECT_EQ(scale.HasZeroLine(), c.zeroColumn != 0);
    if (c.zeroColumn != 0) {
      EXPECT_EQ(scale.zeroColumn, c.zeroColumn);
    }
  }
}

TEST(ComputePlotScale, GivesFlatStationsAnAxisWithTheLineInside) {
  // Hand-worked: the chosen top and bottom where the worked rule has none.
  const ScaleCase cases[] = {
      // Nothing at all: top 1, bottom 0 (z0 equals the amplitude sum).
      {0, 0, 1, 0, 68, 0},
      // A mean level equal to the amplitude sum: bottom 0, top as usual.
      {1, 1, 2, 0, 34, 0},
      // Only a positive mean level: bottom and top would both be 5; the bottom
      // becomes a tenth of the top.
      {5, 0, 5, 0.5, 68 / 4.5, 0},
      // Only a negative mean level: top from |z0|, bottom -2 as usual.
      {-2, 0, 2, -2, 17, 43},
      // A curve wholly below 0: top from |z0| + amplitude sum.
      {-5, 1, 6, -6, 68 / 12.0, 43},
  };
  for (const ScaleCase& c : cases) {
    const PlotScale scale = ComputePlotScale(c.z0, c.amplitudeSum);
    EXPECT_DOUBLE_EQ(scale.plotTop, c.plotTop) << c.z0 << " " << c.amplitudeSum;
    EXPECT_DOUBLE_EQ(scale.plotBottom, c.plotBottom) << c.z0 << " " << c.amplitudeSum;
    EXPECT_DOUBLE_EQ(scale.columnsPerUnit, c.columnsPerUnit) << c.z0 << " " << c.amplitudeSum;
    EXPECT_EQ(scale.HasZeroLine(), c.zeroColumn != 0);
    if (c.zeroColumn != 0) {
      EXPECT_EQ(scale.zeroColumn, c.zeroColumn);
    }
    // The flat curve itself lands on the axis, never beyond its ends.
    const int column = PlotColumn(scale, c.z0);
    EXPECT_GE(column, 9) << c.z0;
    EXPECT_LE(column, 77) << c.z0;
  }
}

TEST(PlotColumn, PlacesValuesAlongTheAxis) {
  struct Case {
    double z0, amplitudeSum, value;
    int column;
  };
  const Case cases[] = {
      // Worked: 0 in column 43, -2.3 and 2.3 in columns 12 and 74.
      {0, 2.3, 0, 43},
      {0, 2.3, -2.3, 12},
      {0, 2.3, 2.3, 74},
      // Worked: the axis ends -1.5 and 6.5 on the left frame and in column 77.
      {2.5, 4, -1.5, 9},
      {2.5, 4, 6.5, 77},
      // Worked: a positive bottom of 0.6 puts 0.1 in column 3, inside the date label.
      {3, 2.9, 0.1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotColumn(ComputePlotScale(c.z0, c.amplitudeSum), c.value), c.column) << c.value;
  }
}

TEST(PlotColumn, DrawsPointsBeyondTheRowAtTheNearerEnd) {
  // z0 = 5, amplitude sum 0.4: 4.6 would need column -45.
  const PlotScale scale = ComputePlotScale(5, 0.4);
  EXPECT_EQ(std::floor((4.6 - scale.plotBottom) * scale.columnsPerUnit + 9.5), -45);
  EXPECT_EQ(PlotColumn(scale, 4.6), 1);
  EXPECT_EQ(PlotColumn(scale, 5.4), 63);
  EXPECT_EQ(PlotColumn(scale, 6), 80);
  EXPECT_EQ(PlotColumn(scale, 1e300), 80);
  EXPECT_EQ(PlotColumn(scale, -1e300), 1);
  EXPECT_EQ(PlotColumn(scale, std::numeric_limits<double>::quiet_NaN()), 1);
}

}  // namespace
}  // namespace tide
