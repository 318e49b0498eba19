#include "station_service/value_units.hpp"

#include "command_kit/command_errors.hpp"

namespace tide {

ValueUnits ChooseUnits(const StationRequest& options, const ResolvedStation& resolved) {
  const StationData& station = resolved.data;
  if (IsCurrentStation(station)) {
    if (options.units) {
      throw UsageError("--units is for heights: the station gives currents in knots");
    }
    return ValueUnits{"knots", 1};
  }
  // NOAA publishes in feet, the others in metres; a station file holds feet.
  const bool metric =
      !resolved.fromFile && resolved.catalogueId && !resolved.catalogueId->starts_with("noaa/");
  const std::string units = options.units.value_or(metric ? "metres" : "feet");
  if (units == "metres") return ValueUnits{"metres", MetresPerFoot};
  return ValueUnits{"feet", 1};
}

}  // namespace tide
