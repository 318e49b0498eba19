#pragma once

#include <ctime>

#include "calendar/civil_date.hpp"
#include "station_service/display_zone.hpp"

namespace tide {

// The station-time seconds (the scale the commands compute on) of a UTC
// instant: by the station's standard-time offset, or, for a station file
// whose offset is unknown, by this machine's local offset at that instant.
EpochSeconds StationSecondsOf(std::time_t utc, const DisplayZone& zone);

// The present, as station-time seconds, and the date it is in the display
// clock: the station's own day for "today".
EpochSeconds StationNow(const DisplayZone& zone);
CivilDate DisplayToday(const DisplayZone& zone);

}  // namespace tide
