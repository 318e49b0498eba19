#pragma once

#include <string_view>

#include "calendar/civil_date.hpp"

namespace tide {

// Dates and times as typed on the command line, checked (unlike the dialog's
// fixed-position reading): a wrong text is a UsageError naming the argument.
//   date:      YYYY-MM-DD or YYYY/MM/DD, year 0001 to 9999
//   date-time: a date, then T or one blank (or "/" after a date with
//              slashes, as the dialog reads it), then HH:MM or HH:MM:SS
// `what` names the argument in the message ("FROM", "DATETIME").
CivilDate ReadDateArgument(std::string_view text, std::string_view what);
CivilTime ReadDateTimeArgument(std::string_view text, std::string_view what);

// The longest span FROM..TO may cover.
inline constexpr int MaximumSpanYears = 100;

// Throws UsageError when TO is before FROM or more than 100 years after it
// (FROM 2000-01-01 allows TO up to 2099-12-31).
void CheckDateSpan(const CivilDate& from, const CivilDate& to, std::string_view fromName,
                   std::string_view toName);

}  // namespace tide
