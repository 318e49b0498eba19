#pragma once

#include <string>
#include <string_view>

#include "calendar/utc_instant.hpp"

namespace tide {

// The pieces of an iCalendar file (RFC 5545) that the calendar writers share.

// TEXT with its backslashes, semicolons, commas and line ends escaped
// (section 3.3.11).
std::string IcsText(std::string_view text);

// One content line, folded after at most 75 octets with CR LF and a blank
// (section 3.1), never inside a UTF-8 character; ends with CR LF.
std::string IcsLine(std::string_view line);

// "20260701T043744Z": a UTC date-time (section 3.3.5, form 2).
std::string IcsUtcTime(UtcSecond instant);

// A stable unique id for the `ordinal`th (from 1) event of the kind `word`
// in the UTC date of `instant` at the station `stationKey`: so that a
// calendar imported again replaces its events (the same tide a few seconds
// later keeps its id) rather than listing them twice. Letters, digits and
// "-" only, then "@tidepred".
std::string IcsEventUid(std::string_view stationKey, std::string_view word, UtcSecond instant,
                        int ordinal);

// "High", "Max flood", "Slack (flood to ebb)", "Full moon": the event's word
// with its first letter upper case.
std::string IcsSummaryWord(std::string_view word);

}  // namespace tide
