// A listing's instants as readings of the display clock.
#include "cli/listing_clock.hpp"

#include <gtest/gtest.h>

namespace tide {
namespace {

// 2026-07-01 00:00 at UTC-05:00, the listing's hour zero.
const UtcSecond HourZero(std::chrono::seconds(SecondsFromCivil({{2026, 7, 1}, 5, 0, 0})));

UtcInstant After(double seconds) {
  return UtcInstant(HourZero) + UtcHours(seconds / 3600);
}

TEST(ListingClock, RoundsToTheNearestSecondAndCutsToTheDialogsMinute) {
  const DisplayZone zone = DisplayZone::StationTime(-5 * 3600);
  const ListingClock clock(HourZero, zone);
  const struct {
    double after;   // seconds after hour zero
    int second[3];  // the nearest second: hour, minute, second
    int minute[2];  // the minute shown: 0.00833 hours added, then cut
  } cases[] = {
      {6 * 3600 + 39 * 60 + 29.99, {6, 39, 30}, {6, 39}},
      {6 * 3600 + 39 * 60 + 30.02, {6, 39, 30}, {6, 40}},
      {12 * 3600 + 0.4, {12, 0, 0}, {12, 0}},
      {-0.4, {0, 0, 0}, {0, 0}},
      {-31, {23, 59, 29}, {23, 59}},
  };
  for (const auto& c : cases) {
    const ZonedTime second = clock.ToSecond(After(c.after));
    EXPECT_EQ(second.time.hour, c.second[0]) << c.after;
    EXPECT_EQ(second.time.minute, c.second[1]) << c.after;
    EXPECT_EQ(second.time.second, c.second[2]) << c.after;
    EXPECT_EQ(second.offsetSeconds, -5 * 3600);
    const ZonedTime minute = clock.ToMinute(After(c.after));
    EXPECT_EQ(minute.time.hour, c.minute[0]) << c.after;
    EXPECT_EQ(minute.time.minute, c.minute[1]) << c.after;
    EXPECT_EQ(minute.time.second, 0) << c.after;
  }
}

TEST(ListingClock, TheNearestSecondIsTheInstantTheReadingShows) {
  const DisplayZone zone = DisplayZone::Named("America/New_York", -5 * 3600);
  const ListingClock clock(HourZero, zone);
  const UtcSecond nearest = clock.NearestSecond(After(3600 + 0.6));
  EXPECT_EQ(nearest, HourZero + std::chrono::seconds(3601));
  // 06:00:01 UTC is 02:00:01 daylight time in New York.
  EXPECT_EQ(zone.Show(nearest).time.hour, 2);
  EXPECT_EQ(clock.ToSecond(After(3600 + 0.6)).time.hour, 2);
}

}  // namespace
}  // namespace tide
