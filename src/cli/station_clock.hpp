#pragma once

#include "cli/case_options.hpp"
#include "cli/display_zone.hpp"
#include "cli/station_resolution.hpp"

namespace tide {

// The clock the options ask for; without --utc or --zone a catalogue
// station's own civil time (its zone, daylight saving included), and the
// station's standard time for --standard-time or a station file. --utc and --zone need the
// station's standard-time offset (--utc-offset, else the catalogue's); --zone auto needs a
// catalogue station's zone. Throws UsageError saying what to add.
DisplayZone ChooseDisplayZone(const CaseOptions& options, const ResolvedStation& station);

}  // namespace tide
