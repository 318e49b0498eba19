/*
 * Tests how dates and times typed on the command line become civil dates and times, and the
 * calendar arithmetic beneath. The readers accept a few exact shapes and throw UsageError for the
 * rest, with the argument's name at the head of the message. DayNumberOf is held against
 * ParseDate, the dialog's own reader, so that both ways of entering a date give the same day.
 * CheckDateSpan then limits a pair of dates, and the last test covers seconds on either side of
 * 1970.
 */
#include "cli/date_argument.hpp"

#include <gtest/gtest.h>

#include <string>

#include "calendar/parse_date.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

TEST(ReadDateArgument, ReadsBothSeparators) {
  EXPECT_EQ(ReadDateArgument("2026-07-01", "FROM"), (CivilDate{2026, 7, 1}));
  EXPECT_EQ(ReadDateArgument("2024/02/29", "FROM"), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(ReadDateArgument("0001-01-01", "FROM"), (CivilDate{1, 1, 1}));
  EXPECT_EQ(ReadDateArgument("9999-12-31", "FROM"), (CivilDate{9999, 12, 31}));
}

TEST(ReadDateArgument, RefusesWhatTheDialogWouldReinterpret) {
  // 1900 is no leap year, being divisible by 100 but not by 400. " 2026-07-1" and "+026-07-01"
  // have the right length of ten, so they show that each place must hold a digit; a lenient number
  // parser would take the blank or the sign.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"2026-02-29", "TO '2026-02-29' is not a day of its month"},
      {"1900-02-29", "TO '1900-02-29' is not a day of its month"},
      {"2026-04-31", "TO '2026-04-31' is not a day of its month"},
      {"2026-00-10", "TO '2026-00-10' has no month 0"},
      {"2026-13-01", "TO '2026-13-01' has no month 13"},
      {"2026-07-00", "TO '2026-07-00' is not a day of its month"},
      {"0000-01-01", "TO '0000-01-01' has year 0000: years run from 0001 to 9999"},
      {"2026-7-1", "TO '2026-7-1' is not a date: expected YYYY-MM-DD"},
      {"2026-07/01", "TO '2026-07/01' is not a date: expected YYYY-MM-DD"},
      {"2026-07-01x", "TO '2026-07-01x' is not a date: expected YYYY-MM-DD"},
      {" 2026-07-1", "TO ' 2026-07-1' is not a date: expected YYYY-MM-DD"},
      {"+026-07-01", "TO '+026-07-01' is not a date: expected YYYY-MM-DD"},
      {"", "TO '' is not a date: expected YYYY-MM-DD"},
      {"2026-07-01T00:00", "TO '2026-07-01T00:00' is not a date: expected YYYY-MM-DD"},
  };
  for (const auto& c : cases) {
    try {
      ReadDateArgument(c.text, "TO");
      // Reached when nothing was thrown; without it an accepted bad date would pass unnoticed.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ReadDateTimeArgument, ReadsMinutesOrSecondsAfterATOrABlank) {
  const struct {
    const char* text;
    CivilTime time;
  } cases[] = {
      {"2026-07-01T06:39", {{2026, 7, 1}, 6, 39, 0}},
      {"2026-07-01 06:39:59", {{2026, 7, 1}, 6, 39, 59}},
      {"2026/12/31T23:59:00", {{2026, 12, 31}, 23, 59, 0}},
      {"2024-02-29T00:00", {{2024, 2, 29}, 0, 0, 0}},
      // The dialog's form.
      {"2026/07/01/06:39", {{2026, 7, 1}, 6, 39, 0}},
      {"2026/07/01/06:39:30", {{2026, 7, 1}, 6, 39, 30}},
  };
  // A slash may join date and time when the date itself has slashes; the next test refuses
  // "2026-07-01/06:39".
  for (const auto& c : cases) {
    const CivilTime t = ReadDateTimeArgument(c.text, "DATETIME");
    EXPECT_EQ(t.date, c.time.date) << c.text;
    EXPECT_EQ(t.hour, c.time.hour) << c.text;
    EXPECT_EQ(t.minute, c.time.minute) << c.text;
    EXPECT_EQ(t.second, c.time.second) << c.text;
  }
}

TEST(ReadDateTimeArgument, RefusesTimesOutOfRangeOrShape) {
  // Hours end at 23, minutes and seconds at 59, and each takes two digits. A small t, two blanks,
  // a zone suffix or a date without a time is refused too.
  for (const char* text :
       {"2026-07-01T24:00", "2026-07-01T12:60", "2026-07-01T12:00:60", "2026-07-01T6:39",
        "2026-07-01t06:39", "2026-07-01  06:39", "2026-07-01T06:39Z", "2026-07-01T06:39:5",
        "2026-07-01T06.39", "2026-02-30T06:39", "2026-07-01", "2026-07-01T06:39-04:00",
        "2026-07-01/06:39", "2026/07/01-06:39", "now"}) {
    EXPECT_THROW(ReadDateTimeArgument(text, "DATETIME"), UsageError) << text;
  }
}

TEST(DayNumberOf, AgreesWithTheDialogsDateReading) {
  // Every day of 1899 to 2101 and around the first years, leap rules included.
  for (std::int64_t days = DaysFromCivil({1899, 1, 1}); days <= DaysFromCivil({2101, 12, 31});
       ++days) {
    const CivilDate date = CivilFromDays(days);
    // Ten characters and the closing zero fit, as the years here have four digits.
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
    // ASSERT stops at the first wrong day; the loop covers more than seventy thousand, and each
    // would otherwise print its own failure.
    ASSERT_EQ(DayNumberOf(date), ParseDate(text).dayNumber) << text;
    ASSERT_EQ(DaysFromCivil(date), days) << text;
  }
  // The day number is the Julian date at midnight. Julian days begin at noon, hence the half.
  EXPECT_EQ(DayNumberOf({2000, 1, 1}), 2451544.5);
  EXPECT_EQ(DayNumberOf({1, 1, 1}), ParseDate("0001/01/01").dayNumber);
}

TEST(CheckDateSpan, AllowsOneHundredYearsAndNoMore) {
  EXPECT_NO_THROW(CheckDateSpan({2026, 7, 1}, {2026, 7, 1}, "FROM", "TO"));
  // Both ends count: this is exactly one hundred years, and the last day allowed is the one before
  // FROM's date a century later. From 2024-02-29 that is 2124-02-28, so 2124-02-29 is one day too
  // many.
  EXPECT_NO_THROW(CheckDateSpan({2000, 1, 1}, {2099, 12, 31}, "FROM", "TO"));
  EXPECT_NO_THROW(CheckDateSpan({2024, 2, 29}, {2124, 2, 28}, "FROM", "TO"));
  EXPECT_THROW(CheckDateSpan({2024, 2, 29}, {2124, 2, 29}, "FROM", "TO"), UsageError);
  EXPECT_THROW(CheckDateSpan({2023, 2, 28}, {2123, 2, 28}, "FROM", "TO"), UsageError);
  try {
    CheckDateSpan({2000, 1, 1}, {2100, 1, 1}, "FROM", "TO");
    ADD_FAILURE();
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "FROM to TO spans more than 100 years");
  }
  try {
    CheckDateSpan({2026, 7, 2}, {2026, 7, 1}, "FROM", "TO");
    ADD_FAILURE();
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(), "TO is before FROM");
  }
}

TEST(CivilFromSeconds, SplitsBeforeAndAfterTheEpoch) {
  // The second before the epoch belongs to the day before, at 23:59:59, which is 86399 seconds
  // into it. Division that rounds toward zero would put it on day 0, where DayOfSeconds must say
  // -1.
  const CivilTime before = CivilFromSeconds(-1);
  EXPECT_EQ(before.date, (CivilDate{1969, 12, 31}));
  EXPECT_EQ(before.hour * 3600 + before.minute * 60 + before.second, 86399);
  EXPECT_EQ(SecondsFromCivil({{2026, 7, 1}, 6, 39, 12}), 1782887952);
  EXPECT_EQ(DayOfSeconds(-1), -1);
  EXPECT_EQ(DayOfSeconds(86400), 1);
}

}  // namespace
}  // namespace tide
