#pragma once

#include <cstdint>
#include <string_view>

#include "calendar/day_number.hpp"
#include "core/one_based_array.hpp"

namespace tide {

// Days of a common year before the first day of month m (entry 13: the year).
inline constexpr OneBasedArray<std::int16_t, 13> CumulativeMonthDays{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365}};

struct ParsedDate {
  std::int16_t year = 0;   // after month normalisation
  std::int16_t month = 0;  // 1..12
  std::int16_t day = 0;    // the day field's value, not validated
  std::int16_t leapFlag = 0;
  DayNumber dayNumber = 0;
};

// YYYY/MM/DD by fixed character positions (1-4, 6-7, 9-10); never fails. The
// month is normalised into the year and the day counts on from the month's
// first day (DayNumberOf), whatever its value.
ParsedDate ParseDate(std::string_view text);

// The numeric reading of a field: leading blanks skipped, an optional sign and a
// decimal number (E or D exponent), stopping at the first character that cannot
// continue it; no digits gives 0. Rounded half away from zero, clamped to 16 bits.
std::int16_t ReadDateField(std::string_view field);

}  // namespace tide
