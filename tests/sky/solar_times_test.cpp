#include "sky/solar_times.hpp"

#include <gtest/gtest.h>

#include <string>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

DayNumber Day(const char* date) {
  return ParseDate(date).dayNumber;
}

// Published sunrise and sunset times, in hours UTC, rounded to the minute as
// almanacs give them: a two-minute tolerance covers the rounding and the
// difference between the almanacs' places and these coordinates.
struct SunTimes {
  const char* place;
  GeoPosition position;
  const char* date;
  double sunrise;
  double sunset;
};

constexpr double Hours(double h, double m) {
  return h + m / 60.0;
}

TEST(ComputeSolarDay, AgreesWithPublishedTimesWithinTwoMinutes) {
  const SunTimes cases[] = {
      // London's solstices: 04:43 and 21:21 BST in June, 08:04 and 15:53 GMT in December.
      {"London", {51.5074, -0.1278}, "2024/06/21", Hours(3, 43), Hours(20, 21)},
      {"London", {51.5074, -0.1278}, "2024/12/21", Hours(8, 4), Hours(15, 53)},
      // Sydney at midsummer, 05:41 and 20:05 AEDT (UTC+11): the sunrise lies on
      // the previous UTC date, so before 0 here.
      {"Sydney", {-33.8688, 151.2093}, "2024/12/21", Hours(5, 41) - 11, Hours(20, 5) - 11},
  };
  for (const SunTimes& c : cases) {
    const SolarDay day = ComputeSolarDay(Day(c.date), c.position);
    const std::string where = std::string(c.place) + " " + c.date;
    EXPECT_EQ(day.daylight, Daylight::RisesAndSets) << where;
    EXPECT_NEAR(day.sunrise, c.sunrise, 2.0 / 60) << where;
    EXPECT_NEAR(day.sunset, c.sunset, 2.0 / 60) << where;
  }
}

TEST(ComputeSolarDay, EquinoxDayAtTheEquatorIsTwelveHoursAndSevenMinutes) {
  // The sun's disc takes about 2 minutes to cross the horizon at the equator
  // and refraction lifts it by half a degree more: day and night differ by
  // about 7 minutes, not by nothing.
  const SolarDay day = ComputeSolarDay(Day("2024/03/20"), {0.0, 0.0});
  EXPECT_NEAR(day.sunset - day.sunrise, Hours(12, 7), 1.5 / 60);
  // At longitude 0 noon falls near 12:00 UTC, off by the equation of time (-7.5 min then).
  EXPECT_NEAR((day.sunrise + day.sunset) / 2, Hours(12, 7.5), 1.0 / 60);
}

TEST(ComputeSolarDay, PolarDayAndPolarNight) {
  const GeoPosition tromso{69.6492, 18.9553};
  const GeoPosition southPole{-90.0, 0.0};
  EXPECT_EQ(ComputeSolarDay(Day("2024/06/21"), tromso).daylight, Daylight::AllDay);
  EXPECT_EQ(ComputeSolarDay(Day("2024/12/21"), tromso).daylight, Daylight::NoneAllDay);
  EXPECT_EQ(ComputeSolarDay(Day("2024/06/21"), southPole).daylight, Daylight::NoneAllDay);
  EXPECT_EQ(ComputeSolarDay(Day("2024/12/21"), southPole).daylight, Daylight::AllDay);
  // Tromso's midnight sun lasts from about 20 May to 22 July: early May rises and sets.
  EXPECT_EQ(ComputeSolarDay(Day("2024/05/01"), tromso).daylight, Daylight::RisesAndSets);
}

TEST(ComputeSolarPosition, SolsticeDeclinationAndEquationOfTimeExtremes) {
  // June solstice 2024 at 20:51 UTC: the declination is the obliquity, 23.44 degrees.
  EXPECT_NEAR(ComputeSolarPosition(Day("2024/06/20") + 20.85 / 24).declination, 23.44, 0.01);
  EXPECT_NEAR(ComputeSolarPosition(Day("2024/12/21") + 9.33 / 24).declination, -23.44, 0.01);
  // The equation of time's yearly extremes: -14.2 minutes about 11 February,
  // +16.4 minutes about 3 November.
  EXPECT_NEAR(ComputeSolarPosition(Day("2024/02/11") + 0.5).equationOfTime, -14.2, 0.1);
  EXPECT_NEAR(ComputeSolarPosition(Day("2024/11/03") + 0.5).equationOfTime, 16.4, 0.1);
}

}  // namespace
}  // namespace tide
