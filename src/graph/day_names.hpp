#pragma once

#include <string>
#include <vector>

#include "calendar/day_number.hpp"

namespace tide {

// The ways a date can be written under its day on the time axis, longest
// first: "Tuesday 1 December 2026", "Tue 1 Dec", "1".
std::vector<std::string> DayLabelForms(DayNumber date);

}  // namespace tide
