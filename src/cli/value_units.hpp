#pragma once

#include <optional>
#include <string>

#include "cli/case_options.hpp"
#include "cli/station_resolution.hpp"

namespace tide {

// The units of the values written: the station's (feet or knots), or metres
// for heights. Every value, rate and acceleration is multiplied by `factor`.
struct ValueUnits {
  std::string name;  // "feet", "metres", "knots"
  double factor = 1;
};

inline constexpr double MetresPerFoot = 0.3048;

// --units, else the station's own: feet for a NOAA station and a station
// file (whose values are feet), metres for the other catalogue sources, whose published values are
// metres. Throws UsageError for --units with a current station (its unit is
// the knot).
ValueUnits ChooseUnits(const CaseOptions& options, const ResolvedStation& station);

}  // namespace tide
