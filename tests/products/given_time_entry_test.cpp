#include "products/given_time_entry.hpp"

#include <gtest/gtest.h>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

// 00:00 of 2024/06/01 (the worked day number).
constexpr DayNumber June1 = 2460462.5;

TEST(ReadGivenTimeEntry, ReadsHoursSinceTheStartByCharacterPositions) {
  struct Case {
    const char* entry;
    double hours;
  };
  // Worked entries for a case starting on 2024/06/01, and hand-computed ones.
  const Case cases[] = {
      {"2024/06/01/12:30", 12.5},
      {"2024/06/02/00:00", 24},
      {"2024/06/01/12:30.5", 12 + 30.5 / 60},
      // One-digit hour: characters 12 and 13 are "7:" (7), the minutes "0".
      {"2024/06/01/7:30", 7},
      // Too short to hold a time: 00:00 of the date.
      {"2024/06/01", 0},
      {"2024/06/01/", 0},
      {"2024/06/01/13", 13},
      // Blanks anywhere are ignored in hour and minutes.
      {"2024/06/01/ 9: 5", 9 + 5.0 / 60},
      {"2024/06/01/1 :3 0", 1.5},
      // Not held to their ranges: hour 30 is 06:00 of the next day.
      {"2024/06/01/30:00", 30},
      {"2024/06/01/00:90", 1.5},
      // Any separator, and an exponent in the minutes.
      {"2024-06-01 12h1E1", 12 + 10.0 / 60},
      {"2024/06/01/12:15xyz", 12.25},
      {"2024/06/01/-1:00", -1},
      // The date fields skip leading blanks, as a date answer does.
      {"2024/ 6/ 2/01:00", 25},
      // The day after the ending date of a three-day case, late.
      {"2024/06/04/23:00", 95},
  };
  for (const Case& c : cases) {
    const GivenTimeEntry entry = ReadGivenTimeEntry(c.entry);
    EXPECT_DOUBLE_EQ(GivenTimeSinceStart(entry, June1), c.hours) << c.entry;
  }
  EXPECT_NEAR(GivenTimeSinceStart(ReadGivenTimeEntry("2024/06/01/12:30.5"), June1), 12.5083,
              0.00005);
}

TEST(ReadTimeField, ReadsASignedDecimalIgnoringBlanks) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},    {"  ", 0},        {"ab", 0},     {"12", 12},   {" 1 2 ", 12},
      {"7:", 7},  {"30.5", 30.5},   {".5", 0.5},   {"5.", 5},    {"-3", -3},
      {"+4", 4},  {"- 4", -4},      {"1E1", 10},   {"1D2", 100}, {"2e", 2},
      {"2E+", 2}, {"1.5e-1", 0.15}, {"1 e 1", 10}, {"3:4", 3},   {".", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadTimeField(c.text), c.value) << c.text;
}

TEST(IsWithinCase, AcceptsFromTheStartToTheDayAfterTheEnd) {
  // A case from 2024/06/01 to 2024/06/03: stopDay is 2024/06/04.
  const DayNumber stopDay = ParseDate("2024/06/03").dayNumber + 1;
  struct Case {
    const char* entry;
    bool accepted;
  };
  const Case cases[] = {
      {"2024/06/01/00:00", true},
      {"2024/06/03/23:59", true},
      {"2024/06/04/23:00", true},
      {"2024/06/04/99:00", true},  // the time is not tested
      {"2024/06/05/00:00", false},
      {"2024/05/31/23:00", false},
      {"", false},                  // year 0, month 0, day 0: long before any start
      {"2024/06/00/12:00", false},  // day 0 is 2024/05/31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsWithinCase(ReadGivenTimeEntry(c.entry).day, June1, stopDay), c.accepted) << c.entry;
  }
}

}  // namespace
}  // namespace tide
