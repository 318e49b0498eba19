/*
 * Converts between an instant in UTC and the reading a user sees, in both directions, for named
 * zones, UTC and a station's own standard time. Station() turns a reading of standard time into an
 * instant, so a test states what a standard-time clock says and checks what Show makes of it, or
 * what Read and DayStart give back. Zone names are checked on their own by CheckZoneName, and one
 * test uses two zones from two threads to prove that they share no setting.
 */
#include "station_service/display_zone.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

// Seconds east of UTC, so negative in the west: -18000, with no daylight time in it.
constexpr int Eastern = -5 * 3600;

// The instant of a reading of the station's standard time, `offset` east of UTC.
UtcSecond Station(CivilTime t, int offset = Eastern) {
  // SecondsFromCivil counts the reading as if it were UTC, so the offset is taken away: 06:39 at
  // -18000 is the instant 11:39 UTC.
  return UtcSecond(std::chrono::seconds(SecondsFromCivil(t) - offset));
}

TEST(CheckZoneName, RefusesWhatTheCLibraryWouldQuietlyTakeAsUtc) {
  // Some of these would lead to real zone data if taken as paths, such as America/../Europe/Paris
  // and /etc/localtime. They are refused all the same, as are a folder of zones, a rule string and
  // a trailing newline.
  for (const char* name : {"", "Mars/Olympus", "America", "../../../etc/passwd", "/etc/localtime",
                           "America/../Europe/Paris", "America/New York", "EST5EDT,M3.2.0", "UTC\n",
                           "America/New_York;true", ":America/New_York"}) {
    EXPECT_THROW(CheckZoneName(name), UsageError) << name;
  }
  for (const char* name : {"America/New_York", "Europe/Paris", "UTC", "Asia/Kathmandu"}) {
    EXPECT_NO_THROW(CheckZoneName(name)) << name;
  }
}

TEST(DisplayZone, NewYorkMovesAJulyTimeByAnHourAndAJanuaryTimeByNone) {
  const DisplayZone zone = DisplayZone::Named("America/New_York", Eastern);
  // 06:39 standard time is 11:39 UTC, and four hours less gives 07:39.
  const ZonedTime july = zone.Show(Station({{2026, 7, 1}, 6, 39, 0}));
  EXPECT_EQ(july.time.hour, 7);
  EXPECT_EQ(july.time.minute, 39);
  EXPECT_EQ(july.offsetSeconds, -4 * 3600);
  const ZonedTime january = zone.Show(Station({{2026, 1, 15}, 6, 39, 0}));
  EXPECT_EQ(january.time.hour, 6);
  EXPECT_EQ(january.offsetSeconds, Eastern);
  EXPECT_FALSE(january.utc);
  EXPECT_EQ(zone.Description(), "America/New_York");
}

TEST(DisplayZone, TwoZonesUsedFromTwoThreadsAtOnceKeepTheirOwnOffsets) {
  // Both made before either is used: a zone must not be a setting of the
  // process that the last one made wins.
  const DisplayZone newYork = DisplayZone::Named("America/New_York", Eastern);
  const DisplayZone paris = DisplayZone::Named("Europe/Paris", 3600);
  struct Check {
    const DisplayZone* zone;
    CivilTime station;  // a reading of the zone's standard time
    int standardOffset;
    int offsetSeconds;  // its civil offset then
    int hour;           // the civil hour shown
  };
  const std::vector<Check> checks = {
      {&newYork, {{2026, 7, 1}, 6, 0, 0}, Eastern, -4 * 3600, 7},
      {&newYork, {{2026, 1, 15}, 6, 0, 0}, Eastern, -5 * 3600, 6},
      {&paris, {{2026, 7, 1}, 6, 0, 0}, 3600, 2 * 3600, 7},
      {&paris, {{2026, 1, 15}, 6, 0, 0}, 3600, 3600, 6},
  };
  // One counter per thread: each writes its own element, so the counting needs no lock, and the
  // main thread reads them after both joins.
  std::vector<int> wrong(2, 0);
  const auto run = [&](int thread) {
    for (int round = 0; round < 2000; ++round) {
      for (const Check& check : checks) {
        // Thread 0 takes the New York rows and thread 1 the Paris rows, so the two zones are in
        // use at the same time.
        if ((check.zone == &newYork) != (thread == 0)) continue;
        const ZonedTime shown = check.zone->Show(Station(check.station, check.standardOffset));
        if (shown.offsetSeconds != check.offsetSeconds || shown.time.hour != check.hour) {
          ++wrong[static_cast<std::size_t>(thread)];
        }
        // The shown time must lead back to the same instant. No row falls in a skipped or repeated
        // hour, so the answer is unique.
        if (check.zone->Read(shown.time, "X") != Station(check.station, check.standardOffset)) {
          ++wrong[static_cast<std::size_t>(thread)];
        }
      }
    }
  };
  std::thread first(run, 0);
  std::thread second(run, 1);
  first.join();
  second.join();
  EXPECT_EQ(wrong, std::vector<int>({0, 0}));
}

TEST(DisplayZone, ReadsCivilTimeBackToItsInstant) {
  const DisplayZone zone = DisplayZone::Named("America/New_York", Eastern);
  EXPECT_EQ(zone.Read({{2026, 7, 1}, 7, 39, 0}, "DATETIME"), Station({{2026, 7, 1}, 6, 39, 0}));
  EXPECT_EQ(zone.Read({{2026, 1, 15}, 6, 39, 0}, "DATETIME"), Station({{2026, 1, 15}, 6, 39, 0}));
  // 01:30 comes twice on 2026-11-01: first in daylight time (05:30 UTC).
  EXPECT_EQ(zone.Read({{2026, 11, 1}, 1, 30, 0}, "DATETIME"), Station({{2026, 11, 1}, 0, 30, 0}));
  // The clocks go from 02:00 to 03:00 that night, so no instant reads 02:30. Read must throw, not
  // pick a neighbour, and its second argument must open the message word for word.
  try {
    zone.Read({{2026, 3, 8}, 2, 30, 0}, "DATETIME '2026-03-08T02:30'");
    ADD_FAILURE() << "a skipped time was read";
  } catch (const UsageError& error) {
    EXPECT_STREQ(
        error.what(),
        "DATETIME '2026-03-08T02:30' does not exist in America/New_York: the clocks skip it");
  }
}

// In Havana that night 00:00 becomes 01:00, so the first instant of the day is 05:00 UTC. DayStart
// has to return it, where Read refuses a skipped time.
TEST(DisplayZone, ADayThatSkipsMidnightStartsWhereTheGapEnds) {
  const DisplayZone zone = DisplayZone::Named("America/Havana", Eastern);
  // Cuba keeps UTC-5 as standard time and springs forward at 00:00 on 2026-03-08.
  EXPECT_EQ(zone.DayStart({2026, 3, 8}), Station({{2026, 3, 8}, 0, 0, 0}));
  // The next day starts in daylight time: 00:00 at UTC-4 is 04:00 UTC, still 23:00 of the day
  // before by standard time.
  EXPECT_EQ(zone.DayStart({2026, 3, 9}), Station({{2026, 3, 8}, 23, 0, 0}));
  EXPECT_EQ(zone.DayStart({2026, 1, 9}), Station({{2026, 1, 9}, 0, 0, 0}));
}

TEST(DisplayZone, UtcAndStationTime) {
  const UtcSecond t = Station({{2026, 7, 1}, 6, 39, 0});
  const ZonedTime utc = DisplayZone::Utc(Eastern).Show(t);
  EXPECT_EQ(utc.time.hour, 11);
  EXPECT_TRUE(utc.utc);
  EXPECT_EQ(DisplayZone::Utc(Eastern).Read({{2026, 7, 1}, 11, 39, 0}, "X"), t);
  EXPECT_EQ(DisplayZone::Utc(Eastern).Description(), "UTC");

  const ZonedTime known = DisplayZone::StationTime(Eastern).Show(t);
  EXPECT_EQ(known.time.hour, 6);
  EXPECT_EQ(known.offsetSeconds, Eastern);
  EXPECT_EQ(DisplayZone::StationTime(Eastern).Description(), "UTC-05:00");
  // 20700 seconds: the minutes and the plus sign must both survive.
  EXPECT_EQ(DisplayZone::StationTime(5 * 3600 + 45 * 60).Description(), "UTC+05:45");
  const ZonedTime unknown = DisplayZone::StationTime(std::nullopt).Show(t);
  EXPECT_FALSE(unknown.offsetSeconds.has_value());
  // Its standard time stands for UTC: the instant's own reading.
  EXPECT_EQ(unknown.time.hour, 11);
  EXPECT_EQ(DisplayZone::StationTime(std::nullopt).Description(), "local standard time");
}

TEST(DisplayZone, AFractionalStandardOffsetCarriesToTheSecond) {
  // A station keeping UTC+5:45: its 12:00 is 06:15 UTC.
  const DisplayZone zone = DisplayZone::Utc(5 * 3600 + 45 * 60);
  // 12:00 is 43200 seconds into the day, and less 20700 that leaves 22500, or 06:15.
  const ZonedTime t = zone.Show(Station({{2026, 7, 1}, 12, 0, 0}, 5 * 3600 + 45 * 60));
  EXPECT_EQ(t.time.hour, 6);
  EXPECT_EQ(t.time.minute, 15);
}

}  // namespace
}  // namespace tide
