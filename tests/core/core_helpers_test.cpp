/*
 * Checks small helpers against fixed cases: the leap year rule, pieces of text and array items
 * counted from 1, and the test for a digit.
 */
#include <gtest/gtest.h>

#include "core/characters.hpp"
#include "core/leap_year.hpp"
#include "core/one_based_array.hpp"

namespace tide {
namespace {

TEST(IsLeapYear, FollowsTheGregorianRuleBeforeYearOneToo) {
  // Negative years follow the same divisions: -400 divides by 400 and is leap, -100 divides only
  // by 100 and is not.
  const struct {
    int year;
    bool leap;
  } cases[] = {
      {2024, true}, {2023, false}, {2000, true}, {1900, false}, {2100, false},
      {1600, true}, {4, true},     {1, false},   {0, true},     {-1, false},
      {-4, true},   {-100, false}, {-400, true}, {-401, false}, {32767, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(Characters, CountsFromOneAndStopsAtTheEnd) {
  EXPECT_EQ(Characters("2026/12/01/13:30", 12, 2), "13");
  EXPECT_EQ(Characters("2026/12/01/13:30", 15), "30");
  // Asking for more characters than are left gives the ones there are.
  EXPECT_EQ(Characters("2026/1", 6, 2), "1");
  EXPECT_EQ(Characters("2026/", 6, 2), "");
  // Position 0 lies before the first character and gives "", not the text from position 1.
  EXPECT_EQ(Characters("abc", 0, 2), "");
  EXPECT_EQ(Characters("abc", 1), "abc");
}

TEST(IsDigit, TakesTheTenAsciiDigitsOnly) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(IsDigit(static_cast<char>(c)), c >= '0' && c <= '9') << c;
  }
}

TEST(OneBasedArray, NumbersItsItemsFromOne) {
  OneBasedArray<int, 3> table{{{10, 20, 30}}};
  EXPECT_EQ(table[1], 10);
  EXPECT_EQ(table[3], 30);
  table[2] = 25;
  EXPECT_EQ(table.items[1], 25);
  EXPECT_EQ((OneBasedArray<int, 3>::size()), 3);
}

}  // namespace
}  // namespace tide
