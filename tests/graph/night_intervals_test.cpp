#include "graph/night_intervals.hpp"

#include <gtest/gtest.h>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

// Picture time 0 at 00:00 of a date in a zone `offset` hours east of UTC.
double ZeroAt(const char* date, double offset) {
  return ParseDate(date).dayNumber - offset / 24;
}

TEST(NightIntervals, BostonNightsRunFromSunsetToSunrise) {
  // Two days from 00:00 EST on 1 December 2026: the night before the first
  // sunrise (06:54 EST), the night between, and the one after 16:12 EST.
  const GeoPosition boston{42.3548, -71.0534};
  const auto nights = NightIntervals(boston, ZeroAt("2026/12/01", -5), 0, 48);
  ASSERT_EQ(nights.size(), 3u);
  EXPECT_EQ(nights[0].from, 0);
  EXPECT_NEAR(nights[0].to, 6.9, 0.05);
  EXPECT_NEAR(nights[1].from, 16.2, 0.05);
  EXPECT_NEAR(nights[1].to, 24 + 6.9, 0.05);
  EXPECT_NEAR(nights[2].from, 24 + 16.2, 0.05);
  EXPECT_EQ(nights[2].to, 48);
}

TEST(NightIntervals, PolarDayHasNoNightAndPolarNightIsAllNight) {
  const GeoPosition tromso{69.6492, 18.9553};
  EXPECT_TRUE(NightIntervals(tromso, ZeroAt("2026/06/20", 1), 0, 72).empty());
  const auto winter = NightIntervals(tromso, ZeroAt("2026/12/20", 1), 0, 72);
  ASSERT_EQ(winter.size(), 1u);
  EXPECT_EQ(winter[0].from, 0);
  EXPECT_EQ(winter[0].to, 72);
}

TEST(NightIntervals, FarFromGreenwichTheNightsKeepTheirPlace) {
  // Sydney's midsummer in its own standard time (UTC+10): sunset at 19:05 and
  // sunrise at 04:41, though in UTC they fall on other dates than the local ones.
  const GeoPosition sydney{-33.8688, 151.2093};
  const auto nights = NightIntervals(sydney, ZeroAt("2024/12/21", 10), 0, 24);
  ASSERT_EQ(nights.size(), 2u);
  EXPECT_NEAR(nights[0].to, 4 + 41 / 60.0, 2 / 60.0);
  EXPECT_NEAR(nights[1].from, 19 + 5 / 60.0, 2 / 60.0);
  EXPECT_EQ(nights[1].to, 24);
}

}  // namespace
}  // namespace tide
