#include "calendar/parse_date.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tide {
namespace {

struct DateCase {
  std::string text;
  int year, month, day, leapFlag;
  double dayNumber;
};

// Day numbers from the worked dates of the date entry rules, checked by hand against
// 2000/01/01 = 2451544.5.
TEST(ParseDate, GivesTheJulianDateOfMidnight) {
  const DateCase cases[] = {
      {"2000/01/01", 2000, 1, 1, 1, 2451544.5}, {"0001/01/01", 1, 1, 1, 0, 1721425.5},
      {"2024/06/01", 2024, 6, 1, 1, 2460462.5}, {"2024/06/03", 2024, 6, 3, 1, 2460464.5},
      {"1900/03/01", 1900, 3, 1, 0, 2415079.5}, {"2000/03/01", 2000, 3, 1, 1, 2451604.5},
      {"2023/03/01", 2023, 3, 1, 0, 2460004.5}, {"2024/02/29", 2024, 2, 29, 1, 2460369.5},
      {"2024/03/01", 2024, 3, 1, 1, 2460370.5},
  };
  for (const DateCase& c : cases) {
    const ParsedDate parsed = ParseDate(c.text);
    EXPECT_EQ(parsed.year, c.year) << c.text;
    EXPECT_EQ(parsed.month, c.month) << c.text;
    EXPECT_EQ(parsed.day, c.day) << c.text;
    EXPECT_EQ(parsed.leapFlag, c.leapFlag) << c.text;
    EXPECT_EQ(parsed.dayNumber, c.dayNumber) << c.text;
  }
}

// A day outside its month counts on from the month's start; months outside 1..12
// move into the neighbouring years. Expected values from the rules' own examples.
TEST(ParseDate, NormalisesMonthsAndLetsDaysCountOn) {
  const DateCase cases[] = {
      {"2024/02/30", 2024, 2, 30, 1, 2460370.5},  // = 2024/03/01
      {"2024/13/01", 2025, 1, 1, 0, 2460676.5},  {"2024/00/15", 2023, 12, 15, 0, 2460293.5},
      {"2024/06/00", 2024, 6, 0, 1, 2460461.5},  // = 2024/05/31
      {"2024/25/01", 2026, 1, 1, 0, 2461041.5},  // two years on: hand count from 2025/01/01
  };
  for (const DateCase& c : cases) {
    const ParsedDate parsed = ParseDate(c.text);
    EXPECT_EQ(parsed.year, c.year) << c.text;
    EXPECT_EQ(parsed.month, c.month) << c.text;
    EXPECT_EQ(parsed.day, c.day) << c.text;
    EXPECT_EQ(parsed.leapFlag, c.leapFlag) << c.text;
    EXPECT_EQ(parsed.dayNumber, c.dayNumber) << c.text;
  }
  EXPECT_EQ(ParseDate("2024/05/31").dayNumber, ParseDate("2024/06/00").dayNumber);
}

// The fields sit at fixed positions, whatever stands around them.
TEST(ParseDate, ReadsFieldsByFixedPositions) {
  const DateCase cases[] = {
      {"2024-6-1", 2024, 6, 0, 1, 2460461.5},    // month "6-", day beyond the text
      {"20240601", 2028, 12, 0, 1, 2462105.5},   // month "60": 2028/11/30
      {"2024x06y01", 2024, 6, 1, 1, 2460462.5},  // separators are never looked at
      {"2024/06/01/13:30.00", 2024, 6, 1, 1, 2460462.5},
      // Nothing numeric: year 0, month 0 becomes year -1, month 12, day 0 (-1/11/30,
      // 32 days before 0000/01/01 = 1721059.5).
      {"", -1, 12, 0, 0, 1721027.5},
      {"no date", -1, 12, 0, 0, 1721027.5},
  };
  for (const DateCase& c : cases) {
    const ParsedDate parsed = ParseDate(c.text);
    EXPECT_EQ(parsed.year, c.year) << c.text;
    EXPECT_EQ(parsed.month, c.month) << c.text;
    EXPECT_EQ(parsed.day, c.day) << c.text;
    EXPECT_EQ(parsed.leapFlag, c.leapFlag) << c.text;
    EXPECT_EQ(parsed.dayNumber, c.dayNumber) << c.text;
  }
  EXPECT_EQ(ParseDate("20240601").dayNumber, ParseDate("2028/11/30").dayNumber);
}

TEST(ReadDateField, ReadsTheLeadingNumber) {
  const struct {
    std::string field;
    int value;
  } cases[] = {
      {"2024", 2024},   {"  12", 12}, {"6-", 6},  {"-5", -5},  {"+7", 7},    {"", 0},
      {"ab", 0},        {"-", 0},     {".", 0},   {" .5", 1},  {"-2.5", -3}, {"2.49", 2},
      {"1E2", 100},     {"1D2", 100}, {"1E", 1},  {"1E+", 1},  {"2e-1", 0},  {"9E99", 32767},
      {"-9E9", -32768}, {"3 4", 3},   {"- 5", 0}, {"0x10", 0}, {"12ab", 12}, {"1.5.", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadDateField(c.field), c.value) << '"' << c.field << '"';
}

// Leap years by the Gregorian rule, including year 0 and negative years.
TEST(ParseDate, TakesTheLeapFlagOfTheGregorianRule) {
  const struct {
    int year, leapFlag;
  } cases[] = {{2024, 1}, {2023, 0}, {2000, 1}, {1900, 0}, {2100, 0}, {1600, 1},
               {0, 1},    {-1, 0},   {-4, 1},   {-100, 0}, {-400, 1}, {1, 0}};
  for (const auto& c : cases) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/03/01", c.year);
    EXPECT_EQ(ParseDate(text).leapFlag, c.leapFlag) << c.year;
  }
}

// Day numbers of year 0 (a leap year) and before, and days beyond their month,
// which count on from its first day: 0000/01/01 is 366 days before 0001/01/01
// (JD 1721425.5), -001/01/01 365 before that; 2026/02/30 is 2026/03/02 and
// 2026/01/00 is 2025/12/31 (JD 2461040.5).
TEST(ParseDate, CountsDaysBeforeYearOneAndBeyondTheMonth) {
  const struct {
    const char* text;
    DayNumber dayNumber;
  } cases[] = {{"0001/01/01", 1721425.5}, {"0000/01/01", 1721059.5}, {"0000/03/01", 1721119.5},
               {"-001/01/01", 1720694.5}, {"2026/01/00", 2461040.5}, {"2026/02/30", 2461101.5},
               {"2026/03/02", 2461101.5}, {"2026/13/01", 2461406.5}, {"2027/01/01", 2461406.5}};
  for (const auto& c : cases) EXPECT_EQ(ParseDate(c.text).dayNumber, c.dayNumber) << c.text;
}

}  // namespace
}  // namespace tide
