#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// The heading date, YYYY-MM-DD with leading zeros, built once at start-up:
// from the TIDE_DATE setting when it holds a date of that form, else from
// today's date on the system clock.
std::string BuildHeadingDate(const char* tideDateSetting);

// What is wrong with a TIDE_DATE setting that is given (set and not empty)
// but is no date YYYY-MM-DD, refused before the dialog starts.
std::optional<std::string> DateSettingProblem(const char* tideDateSetting);

// The heading date from the system's form of a date, month, day and year
// joined by hyphens (06-01-2024 gives 2024-06-01).
std::string HeadingDateFrom(std::string_view monthDayYear);

}  // namespace tide
