#include "drawing/value_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace tide {
namespace {

struct ScaleCase {
  double low, high, pixels;
  double minimum, maximum, step;
  int decimals;
};

TEST(ChooseValueScale, PicksTheRoundestStepThatLeavesRoomBetweenTicks) {
  // Worked by hand with 40 pixels between ticks at least.
  const ScaleCase cases[] = {
      {-1.3, 11.2, 400, -2, 12, 2, 0},  // Boston's feet: 1 would need 14 steps of 10
      {0.2, 1.9, 300, 0, 2, 0.5, 1},    // a small range; zero joins it
      {-2.7, 3.1, 400, -3, 4, 1, 0},    // a current: flood above, ebb below zero
      {5, 6, 400, 0, 6, 1, 0},          // all above zero: the zero line stays in
      {0, 0, 400, -0.5, 0.5, 0.1, 1},   // a flat curve at zero
      {-0.031, 0.042, 400, -0.04, 0.05, 0.01, 2},
      {-1.3, 11.2, 30, -20, 20, 20, 0},  // too short for ticks: still one step each side of zero
  };
  for (const ScaleCase& c : cases) {
    const ValueScale scale = ChooseValueScale(c.low, c.high, c.pixels, 40);
    EXPECT_DOUBLE_EQ(scale.minimum, c.minimum) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(scale.maximum, c.maximum) << c.low << ".." << c.high;
    EXPECT_DOUBLE_EQ(scale.step, c.step) << c.low << ".." << c.high;
    EXPECT_EQ(scale.decimals, c.decimals) << c.low << ".." << c.high;
  }
}

TEST(ValueScale, TicksRunFromMinimumToMaximumInSteps) {
  const ValueScale scale{-2, 12, 2, 0};
  EXPECT_EQ(scale.Ticks(), (std::vector<double>{-2, 0, 2, 4, 6, 8, 10, 12}));
  const ValueScale halves{0, 2, 0.5, 1};
  EXPECT_EQ(halves.Ticks(), (std::vector<double>{0, 0.5, 1, 1.5, 2}));
}

TEST(ChooseValueScale, AnyRangeIsCoveredWithRoundStepsThatFit) {
  std::mt19937 random(15);
  std::uniform_real_distribution<double> exponent(-3, 4);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 2000; ++i) {
    const double size = std::pow(10.0, exponent(random));
    const double a = unit(random) * size, b = unit(random) * size;
    const double low = std::min(a, b), high = std::max(a, b);
    const double pixels = 60 + 400 * (unit(random) + 1);
    const ValueScale scale = ChooseValueScale(low, high, pixels, 40);
    EXPECT_LE(scale.minimum, std::min(low, 0.0));
    EXPECT_GE(scale.maximum, std::max(high, 0.0));
    const double steps = std::round((scale.maximum - scale.minimum) / scale.step);
    EXPECT_LE(steps, std::max(2.0, std::floor(pixels / 40))) << low << ".." << high;
    const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step) + 1e-9));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << scale.step;
  }
}

}  // namespace
}  // namespace tide
