#pragma once

namespace tide {

// The Gregorian rule, for every year including 0 and those before it (year 0
// is a leap year): a multiple of 4 that is not a multiple of 100, or a
// multiple of 400. Only remainders of 0 are compared, so the sign of a
// negative year's remainder does not matter.
constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace tide
