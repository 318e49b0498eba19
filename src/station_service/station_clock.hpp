#pragma once

#include "station_service/display_zone.hpp"
#include "station_service/resolved_station.hpp"
#include "station_service/station_request.hpp"

namespace tide {

// The clock asked for (the options --utc, --zone, --utc-offset and
// --standard-time of the commands); without --utc or --zone a catalogue
// station's own civil time (its zone, daylight saving included), and the
// station's standard time for --standard-time or a station file. --utc and --zone need the
// station's standard-time offset (--utc-offset, else the catalogue's); --zone auto needs a
// catalogue station's zone. Throws UsageError saying what to add.
DisplayZone ChooseDisplayZone(const StationRequest& options, const ResolvedStation& station);

}  // namespace tide
