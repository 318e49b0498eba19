#pragma once

#include "calendar/day_cursor.hpp"
#include "console/echo_output.hpp"

namespace tide {

// Starts a new line and writes the cursor's date as YYYY/MM/DD (year through
// "####"), on the screen and, with echo on, on the printer; both devices stay
// right after the label so that the product continues the line.
void PrintDateLabel(EchoOutput& out, const DayCursor& cursor);

}  // namespace tide
