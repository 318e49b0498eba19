#pragma once

#include <string_view>
#include <vector>

#include "catalogue/station_datums.hpp"

namespace tide {

// The datums the installed stations folder's datums file publishes for the
// catalogue station `id`; nothing without an installed folder or file, or for
// a station without datums. A damaged row of the station: a WorkFailure
// naming its file and line.
std::vector<StationDatum> InstalledStationDatums(std::string_view id);

}  // namespace tide
