#pragma once

#include <string_view>

#include "calendar/day_number.hpp"
#include "engine/case_hour.hpp"

namespace tide {

// One "DATE/TIME = " entry, YYYY/MM/DD/HH:MM.MM by fixed character positions:
// the date as a date answer reads it, the hour from characters 12 and 13, the
// minutes from character 15 to the end (30.5 is thirty and a half minutes).
GivenTimeEntry ReadGivenTimeEntry(std::string_view entry);

// The numeric value of a time field: blanks anywhere are ignored, then an
// optionally signed decimal number (with an E or D exponent) is read up to the
// first character that cannot continue it; no number, or one too large to
// hold, gives 0.
double ReadTimeField(std::string_view field);

// The case accepts dates from its starting date to the day after its ending
// date (stopDay) inclusive, at any time of day.
bool IsWithinCase(DayNumber day, DayNumber startDay, DayNumber stopDay);

}  // namespace tide
