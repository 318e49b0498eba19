#pragma once

#include <string>

#include "catalogue/published_constants.hpp"  // MetresPerFoot
#include "station_service/resolved_station.hpp"
#include "station_service/station_request.hpp"

namespace tide {

// The units of the values written: the station's (feet or knots), or metres
// for heights. Every value, rate and acceleration of the station's model is
// multiplied by `factor`.
struct ValueUnits {
  std::string name;  // "feet", "metres", "knots"
  double factor = 1;
};

// The units asked for, else the station's own: feet for a NOAA station and a
// station file (whose values are feet), metres for the other catalogue
// sources, whose published values are metres. Throws UsageError for units
// asked of a current station (its unit is the knot).
ValueUnits ChooseUnits(const StationRequest& request, const ResolvedStation& station);

}  // namespace tide
