#pragma once

#include <ctime>

#include "calendar/civil_date.hpp"
#include "calendar/utc_instant.hpp"
#include "station_service/display_zone.hpp"

namespace tide {

// The instant of a moment of the system clock, `utc`, for the station: that
// very instant, or, for a station file whose offset is unknown (whose standard
// time stands for UTC), this machine's local reading at that moment.
UtcSecond StationInstantOf(std::time_t utc, const DisplayZone& zone);

// The present, as the station's instant, and the date it is in the display
// clock: the station's own day for "today".
UtcSecond StationNow(const DisplayZone& zone);
CivilDate DisplayToday(const DisplayZone& zone);

}  // namespace tide
