/*
 * Pairs a unit name with the factor for model values: knots and feet keep 1, metres take 0.3048,
 * so 10 feet become 3.048.
 */
#include "cli/value_units.hpp"

#include "command_kit/command_errors.hpp"

namespace tide {

ValueUnits ChooseUnits(const CaseOptions& options, const StationData& station) {
  if (IsCurrentStation(station)) {
    if (options.units) {
      throw UsageError("--units is for heights: the station gives currents in knots");
    }
    return ValueUnits{"knots", 1};
  }
  if (options.units && *options.units == "metres") return ValueUnits{"metres", MetresPerFoot};
  return ValueUnits{"feet", 1};
}

}  // namespace tide
