#pragma once

#include "cli/case_options.hpp"
#include "cli/display_zone.hpp"
#include "cli/station_resolution.hpp"

namespace tide {

// The clock the options ask for. --utc and --zone need the station's
// standard-time offset (--utc-offset, else the catalogue's); --zone auto needs
// a catalogue station's zone. Throws UsageError saying what to add.
DisplayZone ChooseDisplayZone(const CaseOptions& options, const ResolvedStation& station);

}  // namespace tide
