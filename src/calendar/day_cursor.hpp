#pragma once

#include <cstdint>
#include <string>

#include "calendar/parse_date.hpp"

namespace tide {

// The running calendar position of a product.
struct DayCursor {
  std::int16_t year = 0;
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t dayOfYear = 1;  // counts the leap day: in a leap year March 1 is 61
  std::int16_t leapFlag = 0;
  std::int32_t hourOffset = 0;  // CaseHours of 00:00 of the cursor's day
};

DayCursor ResetDayCursor(std::int16_t startYear, std::int16_t startMonth,
                         std::int16_t startDayOfMonth, std::int16_t startLeapYear);
// At a case's starting date as the date answer was read.
DayCursor ResetDayCursor(const ParsedDate& start);
void AdvanceDay(DayCursor& cursor);

// The two-character form of a month, day, hour or minute: 6 gives "06", 12 "12".
std::string TwoCharacterForm(int n);

}  // namespace tide
