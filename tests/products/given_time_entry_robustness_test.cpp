// Given-times entries that came out of fuzzing (fuzz/corpus/given_time_entry).

#include <gtest/gtest.h>

#include <cmath>

#include "products/given_time_entry.hpp"

namespace tide {
namespace {

// 00:00 of 2024/06/01.
constexpr DayNumber June1 = 2460462.5;

TEST(GivenTimeEntryRobustness, MinutesTooLargeToHoldReadAsNoNumber) {
  // Found by fuzzing: these minutes read as infinite, and the product showed
  // %NAN for the height, rate and acceleration.
  for (const char* entry :
       {"2024/06/01/12:1E999", "2024/06/01/12:-1D400", "2024/06/01/12:9e9999"}) {
    const GivenTimeEntry given = ReadGivenTimeEntry(entry);
    EXPECT_EQ(given.minutes, 0) << entry;
    EXPECT_EQ(GivenTimeSinceStart(given, June1), 12) << entry;
  }
}

TEST(GivenTimeEntryRobustness, LargeButFiniteMinutesStillCount) {
  // 1E300 minutes is a finite (if absurd) time: it is kept, not dropped.
  const GivenTimeEntry given = ReadGivenTimeEntry("2024/06/01/00:1E300");
  EXPECT_EQ(given.minutes, 1e300);
  EXPECT_TRUE(std::isfinite(GivenTimeSinceStart(given, June1)));
}

}  // namespace
}  // namespace tide
