#pragma once

#include <optional>
#include <string>

#include "cli/case_options.hpp"
#include "station/station_data.hpp"

namespace tide {

// The units of the values written: the station's (feet or knots), or metres
// for heights. Every value, rate and acceleration is multiplied by `factor`.
struct ValueUnits {
  std::string name;  // "feet", "metres", "knots"
  double factor = 1;
};

inline constexpr double MetresPerFoot = 0.3048;

// Throws UsageError for --units with a current station (its unit is the knot).
ValueUnits ChooseUnits(const CaseOptions& options, const StationData& station);

}  // namespace tide
