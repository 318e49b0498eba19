#pragma once

#include <cstdint>
#include <string>

#include "calendar/day_number.hpp"

namespace tide {

// The record of one case, reused from case to case; each field is set again
// before a case reads it.
struct CaseSettings {
  std::string dataFileName;
  std::string startDateText;
  std::string endDateText;
  DayNumber startDay = 0;
  DayNumber stopDay = 0;  // the day after the ending date, so that it is included
  std::int16_t startYear = 0;
  std::int16_t startMonth = 0;
  std::int16_t startDayOfMonth = 0;
  std::int16_t startLeapYear = 0;
  // 32 bits rather than 16, so that intervals of more than 1365 days work.
  std::int32_t hourCount = 0;
  DayNumber middleDay = 0;
  bool showFactors = false;
  bool printFactors = false;
  bool printerEcho = false;
  bool quitRequested = false;
  bool loadRefused = false;
};

}  // namespace tide
