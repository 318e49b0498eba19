#pragma once

#include <string>

namespace tide {

// The heading date, YYYY-MM-DD with leading zeros, built once at start-up:
// from the TIDE_DATE setting when it holds a date of that form, else from
// today's date on the system clock.
std::string BuildHeadingDate(const char* tideDateSetting);

}  // namespace tide
