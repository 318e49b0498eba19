#pragma once

namespace tide {

// A date as the Julian Date of 00:00 of that day (2000/01/01 is 2451544.5).
using DayNumber = double;

// The day number of 1970-01-01, where the calendar's day counts start.
inline constexpr DayNumber UnixEpochDayNumber = 2440587.5;

// The dialog's time: hours since 00:00 local standard time of its case's
// starting date, which its products count and print from.
using CaseHours = double;

}  // namespace tide
