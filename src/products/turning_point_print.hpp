#pragma once

#include <string>

#include "calendar/day_cursor.hpp"
#include "calendar/day_number.hpp"
#include "console/echo_output.hpp"

namespace tide {

inline constexpr double MinuteRoundingAddend = 0.00833;  // hours

// Five blanks, hh:mm and the value through "####.#" (16 columns). The time of
// day is cut, not rounded, to the minute; hours of 24 and more stay as they are.
std::string TurningPointText(double timeOfDay, double value);

// Prints a turning point at time t as one item, so that one that does not fit
// on the line starts the next line whole. The cursor's day advances (with a new
// date label) only when the rounded time of day is above 24 hours, and at most
// once: far-apart turning points let the labels catch up one day at a time.
void PrintTurningPoint(EchoOutput& out, DayCursor& cursor, CaseHours t, double value);

}  // namespace tide
