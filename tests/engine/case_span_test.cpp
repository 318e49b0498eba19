#include "engine/case_span.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

// The ending date is included: its day number plus 1 is where the case stops,
// the middle lies half way, and the hour count is 24 a day.
TEST(MakeCaseSpan, IncludesTheEndingDate) {
  const struct {
    const char* start;
    const char* end;
    std::int32_t hours;
  } cases[] = {
      {"2026/12/01", "2026/12/01", 24},
      {"2026/12/01", "2026/12/03", 72},
      {"2024/02/28", "2024/03/01", 72},  // across a leap day
      {"2026/01/01", "2026/12/31", 8760},
      {"2026/12/03", "2026/12/01", -24},  // backwards: no rows in the products
  };
  for (const auto& c : cases) {
    const DayNumber startDay = ParseDate(c.start).dayNumber;
    const DayNumber endDay = ParseDate(c.end).dayNumber;
    const CaseSpan span = MakeCaseSpan(startDay, endDay);
    EXPECT_EQ(span.startDay, startDay) << c.start;
    EXPECT_EQ(span.stopDay, endDay + 1) << c.end;
    EXPECT_EQ(span.middleDay, (startDay + endDay + 1) * 0.5) << c.start << " " << c.end;
    EXPECT_EQ(span.hourCount, c.hours) << c.start << " " << c.end;
  }
}

// Day numbers so far apart that the hours leave 32 bits are held at its ends.
TEST(MakeCaseSpan, HoldsTheHourCountToThirtyTwoBits) {
  EXPECT_EQ(MakeCaseSpan(0, 1e9).hourCount, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(MakeCaseSpan(1e9, 0).hourCount, std::numeric_limits<std::int32_t>::min());
  // 89478485 days and a little: just below the largest count, which it rounds to.
  EXPECT_EQ(MakeCaseSpan(0.5, 89478484.5).hourCount, 2147483640);
}

}  // namespace
}  // namespace tide
