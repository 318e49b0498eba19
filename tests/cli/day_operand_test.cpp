/*
 * Checks how the FROM and TO operands of a command line become dates. ReadDateOperands takes the
 * words as typed, without knowing today; ResolveDates then turns its result into a first and a
 * last date, counted from the day passed in, so the tests do not depend on the clock. Refusals are
 * UsageErrors, and where their text is checked it must match to the letter. The last test covers
 * the instant and the date that a display zone gives for a known UTC time.
 */
#include "cli/day_operand.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "cli/date_range.hpp"
#include "cli/present_time.hpp"
#include "command_kit/command_errors.hpp"

namespace tide {
namespace {

// Pads with zeros to the YYYY-MM-DD form of the tables, so that dates compare as text; the ten
// characters and their NUL fit the buffer.
std::string Text(const CivilDate& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// FROM and TO as typed, with today 2026-03-31, to the dates they name.
TEST(ResolveDates, TakesDatesDayWordsAndSpans) {
  const CivilDate today{2026, 3, 31};
  const struct {
    std::vector<std::string> operands;
    // Both ends are included in the range. An empty to marks operands that must be refused.
    const char *from, *to;
  } cases[] = {
      {{}, "2026-03-31", "2026-03-31"},
      {{"today"}, "2026-03-31", "2026-03-31"},
      {{"tomorrow"}, "2026-04-01", "2026-04-01"},
      {{"yesterday"}, "2026-03-30", "2026-03-30"},
      {{"2026-07-01"}, "2026-07-01", "2026-07-01"},
      {{"yesterday", "tomorrow"}, "2026-03-30", "2026-04-01"},
      {{"2026-07-01", "today"}, "2026-07-01", ""},  // TO before FROM: refused
      {{"today", "+1d"}, "2026-03-31", "2026-03-31"},
      {{"today", "+7d"}, "2026-03-31", "2026-04-06"},
      {{"2026-12-28", "+2w"}, "2026-12-28", "2027-01-10"},
      {{"2026-07-01", "+1m"}, "2026-07-01", "2026-07-31"},
      {{"2026-12-15", "+1m"}, "2026-12-15", "2027-01-14"},
      // A day the month lacks is its last day: the span ends the day before.
      {{"2026-01-31", "+1m"}, "2026-01-31", "2026-02-27"},
      {{"2024-01-31", "+1m"}, "2024-01-31", "2024-02-28"},
      {{"2026-01-01", "+12m"}, "2026-01-01", "2026-12-31"},
      {{"2026-01-01", "+1200m"}, "2026-01-01", "2125-12-31"},
      {{"9999-12-01", "+2m"}, "9999-12-01", ""},  // beyond 9999: refused
      // A span alone starts today.
      {{"+7d"}, "2026-03-31", "2026-04-06"},
      {{"+2w"}, "2026-03-31", "2026-04-13"},
  };
  for (const auto& c : cases) {
    // Reading stands outside EXPECT_THROW, so even the refused rows must pass it: their fault
    // shows only once the dates are worked out.
    const DateOperands operands = ReadDateOperands(c.operands);
    if (*c.to == '\0') {
      EXPECT_THROW(ResolveDates(operands, today), UsageError) << c.operands[0];
      continue;
    }
    // A span counts FROM as its first day: +7d from 2026-03-31 ends six days later, on 2026-04-06.
    // Months go to the same day N months on, then back one day: 2026-07-01 with +1m reaches
    // 2026-08-01 and ends on 2026-07-31.
    const DateArguments dates = ResolveDates(operands, today);
    EXPECT_EQ(Text(dates.from), c.from) << (c.operands.empty() ? "" : c.operands.back());
    EXPECT_EQ(Text(dates.to), c.to) << (c.operands.empty() ? "" : c.operands.back());
  }
}

TEST(ReadDayOperand, RefusesOtherWordsAndSpansInOneLine) {
  const struct {
    const char* text;
    // Whether a span may stand here. It changes the answer for the same kind of text: "+7d" is no
    // date where this is false, and the message then does not offer spans.
    bool span;
    const char* message;
  } cases[] = {
      {"Today", false,
       "FROM 'Today' is not a date: expected YYYY-MM-DD, today, tomorrow or yesterday"},
      {"+7d", false, "FROM '+7d' is not a date: expected YYYY-MM-DD, today, tomorrow or yesterday"},
      {"next", true,
       "TO 'next' is not a date: expected YYYY-MM-DD, today, tomorrow or yesterday or +Nd, "
       "+Nw, +Nm"},
      {"+0d", true, "TO '+0d' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"+7y", true, "TO '+7y' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"+d", true, "TO '+d' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"+1201m", true, "TO '+1201m' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"+-1d", true, "TO '+-1d' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"+7 d", true, "TO '+7 d' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)"},
      {"2026-7-1", true, "TO '2026-7-1' is not a date: expected YYYY-MM-DD"},
      // A span without its plus gets the spelling of one.
      {"7d", true, "TO '7d' is not a date: a span starts with a plus, +7d"},
      {"2w", true, "TO '2w' is not a date: a span starts with a plus, +2w"},
  };
  for (const auto& c : cases) {
    try {
      // The second argument is the operand's name, which opens the message.
      ReadDayOperand(c.text, c.span ? "TO" : "FROM", c.span);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Each operand would do by itself; the pair is refused, and already on reading, before any date is
// worked out.
TEST(ReadDateOperands, TakesNoToAfterASpanAlone) {
  const std::vector<std::string> operands{"+7d", "2026-07-01"};
  try {
    ReadDateOperands(operands);
    ADD_FAILURE() << "accepted a TO after a span";
  } catch (const UsageError& error) {
    EXPECT_STREQ(error.what(),
                 "TO '2026-07-01' after the span '+7d': a span starts today and takes no TO");
  }
}

// Today is the display clock's date: at 2026-07-01 02:00 UTC it is still
// June 30th on the US east coast and already July 1st in UTC.
TEST(StationInstantOf, KeepsTheInstantOfAStationWhoseOffsetIsKnown) {
  const std::time_t utc = 1782871200;  // 2026-07-01T02:00:00Z
  // Five hours behind UTC, 02:00 falls on the evening of the day before. The UTC zone below gets
  // the same offset, yet must show the UTC date.
  const DisplayZone eastern = DisplayZone::StationTime(-5 * 3600);
  EXPECT_EQ(StationInstantOf(utc, eastern).time_since_epoch().count(), utc);
  EXPECT_EQ(eastern.Show(StationInstantOf(utc, eastern)).time.date, (CivilDate{2026, 6, 30}));
  const DisplayZone inUtc = DisplayZone::Utc(-5 * 3600);
  EXPECT_EQ(inUtc.Show(StationInstantOf(utc, inUtc)).time.date, (CivilDate{2026, 7, 1}));
}

}  // namespace
}  // namespace tide
