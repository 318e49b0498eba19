// The pieces every output format is written from: numbers, times, JSON strings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "cli/time_text.hpp"
#include "command_kit/error_line.hpp"
#include "command_kit/json_text.hpp"
#include "command_kit/value_text.hpp"

namespace tide {
namespace {

// AppendFixed adds to the end of a string, so each call starts from an empty one.
std::string Fixed(double value, int decimals) {
  std::string out;
  AppendFixed(out, value, decimals);
  return out;
}

// The minus sign goes only when every printed digit is zero: -0.0004 at three places is 0.000, but
// -0.005001 at two places rounds to -0.01 and keeps it.
TEST(AppendFixed, RoundsCorrectlyAndDropsTheSignOfZero) {
  EXPECT_EQ(Fixed(10.1234, 3), "10.123");
  EXPECT_EQ(Fixed(10.1235001, 3), "10.124");
  EXPECT_EQ(Fixed(-1.25, 2), "-1.25");
  EXPECT_EQ(Fixed(-0.0004, 3), "0.000");
  EXPECT_EQ(Fixed(-0.0, 2), "0.00");
  EXPECT_EQ(Fixed(-0.005001, 2), "-0.01");
  // 0.1 has no exact binary form, so at twenty places the digits of the stored double appear.
  EXPECT_EQ(Fixed(0.1, 20), "0.10000000000000000555");
  EXPECT_EQ(Fixed(std::numeric_limits<double>::quiet_NaN(), 3), "nan");
  EXPECT_EQ(Fixed(-INFINITY, 3), "-inf");
  // 1e308 has 309 digits before the point; the point and three decimals add 4.
  EXPECT_EQ(Fixed(1e308, 3).size(), 309U + 4U);
}

TEST(AppendJsonNumber, WritesNullForWhatJsonCannotHold) {
  std::string out;
  // JSON has no literal for infinity or NaN, so null keeps the output parseable.
  AppendJsonNumber(out, INFINITY, 3);
  out += ',';
  AppendJsonNumber(out, -2.5, 3);
  EXPECT_EQ(out, "null,-2.500");
}

TEST(AppendJsonString, EscapesQuotesBackslashesAndControls) {
  std::string out;
  AppendJsonString(out, "A \"B\" \\ \x01\n\xc3\xa9");
  EXPECT_EQ(out, "\"A \\\"B\\\" \\\\ \\u0001\\u000a\xc3\xa9\"");
}

// The readable form drops the time's seconds, but both forms write an offset's seconds when there
// are some, as in -04:56:02. A year is filled to four digits, so 12 becomes 0012.
TEST(TimeText, WritesIsoAndReadableFormsWithTheOffset) {
  const CivilTime t{{2026, 7, 1}, 6, 39, 5};
  const struct {
    ZonedTime time;
    const char* iso;
    const char* readable;
  } cases[] = {
      {{t, -4 * 3600, false}, "2026-07-01T06:39:05-04:00", "2026-07-01 06:39 -04:00"},
      {{t, 0, true}, "2026-07-01T06:39:05Z", "2026-07-01 06:39 UTC"},
      {{t, std::nullopt, false}, "2026-07-01T06:39:05", "2026-07-01 06:39"},
      {{t, 5 * 3600 + 45 * 60, false}, "2026-07-01T06:39:05+05:45", "2026-07-01 06:39 +05:45"},
      {{t, -(4 * 3600 + 56 * 60 + 2), false},
       "2026-07-01T06:39:05-04:56:02",
       "2026-07-01 06:39 -04:56:02"},
      {{{{12, 1, 2}, 0, 0, 0}, std::nullopt, false}, "0012-01-02T00:00:00", "0012-01-02 00:00"},
  };
  for (const auto& c : cases) {
    std::string iso;
    std::string readable;
    AppendIsoTime(iso, c.time);
    AppendReadableTime(readable, c.time);
    EXPECT_EQ(iso, c.iso);
    EXPECT_EQ(readable, c.readable);
  }
}

TEST(OneLine, EscapesWhatWouldBreakAnErrorLine) {
  // Newline, tab and carriage return get their short escapes; other controls and DEL become \x
  // with two hex digits.
  EXPECT_EQ(OneLine("FROM 'a\nb' is\tnot\r\x1b\x7f"), "FROM 'a\\nb' is\\tnot\\r\\x1b\\x7f");
  EXPECT_EQ(OneLine("S\xc3\xa9 ok"), "S\xc3\xa9 ok");
}

TEST(OneLine, EscapesBytesThatAreNotUtf8) {
  // Only the offending bytes are escaped and valid neighbours stay. The C1 case splits its literal
  // after \x9b because a hex escape would otherwise swallow the 2 that follows.
  const struct {
    std::string message, line;
  } cases[] = {
      {"--zone 'Bad\xff'", "--zone 'Bad\\xff'"},                           // no UTF-8 byte at all
      {"caf\xe9 ok", "caf\\xe9 ok"},                                       // Latin-1
      {"cut \xe2\x82", "cut \\xe2\\x82"},                                  // a sequence cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                                          // an overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                                 // a surrogate
      {"\xe2\x82\xac \xf0\x9f\x8c\x8a", "\xe2\x82\xac \xf0\x9f\x8c\x8a"},  // kept whole
      {"\xc2\x9b"
       "2J \xc2\xa0",
       "\\xc2\\x9b2J \xc2\xa0"},  // a C1 control (CSI), not a blank
  };
  for (const auto& c : cases) EXPECT_EQ(OneLine(c.message), c.line) << c.message;
}

}  // namespace
}  // namespace tide
