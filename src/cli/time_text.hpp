#pragma once

#include <string>

#include "station_service/display_zone.hpp"

namespace tide {

// ISO 8601: "2026-07-01T06:39:12-04:00", "...Z" in UTC, no offset when the
// clock's offset is unknown.
void AppendIsoTime(std::string& out, const ZonedTime& time);

// For people: "2026-07-01 06:39 -04:00" ("... 06:39 UTC"; no offset when
// unknown); with `seconds`, "2026-07-01 06:39:12 -04:00".
void AppendReadableTime(std::string& out, const ZonedTime& time, bool seconds = false);

// The width AppendReadableTime gives a time of this clock.
std::size_t ReadableTimeWidth(const ZonedTime& sample, bool seconds = false);

}  // namespace tide
