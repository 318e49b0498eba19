#pragma once

#include <string>
#include <vector>

#include "calendar/day_number.hpp"

namespace tide {

// The ways a date can be written under its day on the time axis, longest
// first: "Tuesday 1 December 2026", "Tue 1 Dec", "1".
std::vector<std::string> DayLabelForms(DayNumber date);

// The dates from first to last, both included, for a caption: "1 December
// 2026", "1 to 7 December 2026", "28 November to 4 December 2026",
// "28 December 2026 to 3 January 2027".
std::string DateSpanText(DayNumber first, DayNumber last);

}  // namespace tide
