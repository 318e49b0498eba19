// The moon's rise, set and phases; the sun's rise and set of a span.
#include "sky/sky_events.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

// The day number is on the scale of julianDay, so a time of day is added as hours / 24.
double Midnight(const char* date) {
  return ParseDate(date).dayNumber;
}

// One minute in days, the unit of julianDay.
constexpr double Minute = 1.0 / 1440;

TEST(MoonPhases, FollowInTheirCycleAQuarterMonthApart) {
  const std::vector<SkyEvent> phases = MoonPhases(Midnight("2026/06/01"), Midnight("2026/09/01"));
  ASSERT_GE(phases.size(), 12u);
  for (std::size_t k = 1; k < phases.size(); ++k) {
    // The phases have the enum values 4 to 7 in the order of the cycle. Taking 4 off makes them 0
    // to 3, so the last wraps to the first: (7 + 1 - 4) % 4 = 0, which is 4 - 4.
    EXPECT_EQ((static_cast<int>(phases[k - 1].kind) + 1 - 4) % 4,
              static_cast<int>(phases[k].kind) - 4);
    const double gap = phases[k].julianDay - phases[k - 1].julianDay;
    // A quarter of the 29.53-day month is 7.4 days on average; the bounds leave room for the
    // moon's uneven speed. A phase missed or found twice would fall outside them.
    EXPECT_GT(gap, 5.8);
    EXPECT_LT(gap, 9.0);
  }
}

TEST(MoonPhases, FullMoonOfJune2026IsWithinAMinuteOfTheAlmanac) {
  // 2026-06-29 23:57 UTC (23:56:36 by PyEphem).
  const double expected = Midnight("2026/06/29") + (23 + 56.6 / 60) / 24;
  const std::vector<SkyEvent> phases = MoonPhases(Midnight("2026/06/28"), Midnight("2026/07/01"));
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_EQ(phases[0].kind, SkyEventKind::FullMoon);
  EXPECT_NEAR(phases[0].julianDay, expected, Minute);
}

TEST(MoonEvents, RiseAndSetAlternateAboutOnceADay) {
  const GeoPosition boston{42.35389, -71.05028};
  const std::vector<SkyEvent> events =
      MoonEvents(boston, Midnight("2026/07/01"), Midnight("2026/07/11"));
  // The moon rises some 50 minutes later each day, so ten days can lack one rise and one set: 18
  // to 20 events.
  ASSERT_GE(events.size(), 18u);
  ASSERT_LE(events.size(), 20u);
  for (std::size_t k = 1; k < events.size(); ++k) EXPECT_NE(events[k].kind, events[k - 1].kind);
  // PyEphem: moonrise 2026-07-01 01:21:49 UTC, moonset 10:21:48 UTC.
  EXPECT_EQ(events[0].kind, SkyEventKind::Moonrise);
  EXPECT_NEAR(events[0].julianDay, Midnight("2026/07/01") + (1 + 21.8 / 60) / 24, Minute);
  EXPECT_EQ(events[1].kind, SkyEventKind::Moonset);
  EXPECT_NEAR(events[1].julianDay, Midnight("2026/07/01") + (10 + 21.8 / 60) / 24, Minute);
}

TEST(SunEvents, PolarDayAndNightHaveNone) {
  const GeoPosition tromso{69.64611, 18.95479};
  EXPECT_TRUE(SunEvents(tromso, Midnight("2026/06/15"), Midnight("2026/06/25")).empty());
  EXPECT_TRUE(SunEvents(tromso, Midnight("2026/12/15"), Midnight("2026/12/25")).empty());
  // Near the equinox the sun rises and sets daily even here: 10 days give 20 events, the end date
  // not included.
  EXPECT_EQ(SunEvents(tromso, Midnight("2026/03/15"), Midnight("2026/03/25")).size(), 20u);
}

}  // namespace
}  // namespace tide
