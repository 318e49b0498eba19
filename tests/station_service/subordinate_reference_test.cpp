/*
 * Checks that published height differences in metres reach the model in feet, while minutes,
 * ratios and a current's differences pass unchanged.
 */
#include "station_service/subordinate_reference.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

using Type = ValueCorrection::Type;

SubordinateOffsets Published(const EventOffsets& differences) {
  SubordinateOffsets published;
  published.referenceId = "noaa/1";
  published.differences = differences;
  return published;
}

TEST(ModelOffsets, TurnsAPublishedHeightDifferenceFromMetresIntoFeet) {
  const EventOffsets model = ModelOffsets(
      Published(TideOffsets(53, {Type::Difference, 0.9144}, -12, {Type::Difference, -0.3048})));
  EXPECT_EQ(model.high.minutes, 53);
  EXPECT_EQ(model.high.correction.type, Type::Difference);
  // 0.9144 / 0.3048 is 3, but neither number is exact in binary, so a tiny error is allowed.
  EXPECT_NEAR(model.high.correction.amount, 3, 1e-12);  // 0.9144 m
  EXPECT_EQ(model.low.minutes, -12);
  EXPECT_NEAR(model.low.correction.amount, -1, 1e-12);
}

TEST(ModelOffsets, KeepsRatiosAndACurrentsDifferencesAsPublished) {
  for (const EventOffsets& published :
       {TideOffsets(-16, {Type::Ratio, 0.77}, -11, {Type::Ratio, 0.8}),
        CurrentOffsets(27, 11, 13, 40, 1.4, 1.3)}) {
    // Compared whole and exactly: nothing here is to be converted, so no rounding can enter.
    EXPECT_EQ(ModelOffsets(Published(published)), published);
  }
}

}  // namespace
}  // namespace tide
