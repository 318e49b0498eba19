/*
 * Checks the wording of day labels and date spans, with ParseDate turning each written date into
 * the day number both functions take.
 */
#include "graph/day_names.hpp"

#include <gtest/gtest.h>

#include "calendar/parse_date.hpp"

namespace tide {
namespace {

DayNumber Day(const char* date) {
  return ParseDate(date).dayNumber;
}

TEST(DayLabelForms, LongestFirst) {
  EXPECT_EQ(DayLabelForms(Day("2026/12/01")),
            (std::vector<std::string>{"Tuesday 1 December 2026", "Tue 1 Dec", "1"}));
  EXPECT_EQ(DayLabelForms(Day("2024/02/29"))[1], "Thu 29 Feb");
  EXPECT_EQ(DayLabelForms(Day("1969/12/31"))[0], "Wednesday 31 December 1969");
}

// A month or year shared by both ends is written once, after the second day; a span over New Year
// needs both at each end.
TEST(DateSpanText, SaysEachPartOnce) {
  EXPECT_EQ(DateSpanText(Day("2026/12/01"), Day("2026/12/01")), "1 December 2026");
  EXPECT_EQ(DateSpanText(Day("2026/12/01"), Day("2026/12/07")), "1 to 7 December 2026");
  EXPECT_EQ(DateSpanText(Day("2026/11/28"), Day("2026/12/04")), "28 November to 4 December 2026");
  EXPECT_EQ(DateSpanText(Day("2026/12/28"), Day("2027/01/03")),
            "28 December 2026 to 3 January 2027");
}

}  // namespace
}  // namespace tide
