/*
 * Settles how a model value is written: ChooseUnits gives the unit and factor, then ChooseDatum
 * adds the datum's name and the shift to subtract after scaling. Heights come from the model in
 * feet, so feet have factor 1 and metres MetresPerFoot. The shift is in the written unit, so the
 * unit has to be chosen first and not changed afterwards.
 */
#include "station_service/value_units.hpp"

#include <variant>

#include "command_kit/command_errors.hpp"
#include "core/metres_per_foot.hpp"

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
  // Any text other than "metres" ends as feet, so the request's units must have been checked
  // before.
  const std::string units = options.units.value_or(metric ? "metres" : "feet");
  if (units == "metres") return ValueUnits{"metres", MetresPerFoot};
  return ValueUnits{"feet", 1};
}

StationLevels LevelsOf(const ResolvedStation& resolved) {
  if (IsCurrentStation(resolved.data)) return {};
  if (resolved.fromFile) return FileLevels(resolved.data.z0);
  // A subordinate station whose heights are from mean sea level passes on to the catalogue case
  // below.
  if (resolved.subordinate && !resolved.heightsFromMeanSeaLevel) {
    return SubordinateLevels(resolved.datumName);
  }
  return CatalogueLevels(resolved.datumName, resolved.datums, resolved.z0,
                         resolved.heightsFromMeanSeaLevel);
}

void ChooseDatum(const StationRequest& request, const ResolvedStation& resolved,
                 ValueUnits& units) {
  if (IsCurrentStation(resolved.data)) {
    if (request.datum) {
      throw UsageError("--datum is for heights: the station gives currents in knots");
    }
    return;
  }
  const std::variant<LevelChoice, std::string> choice =
      ChooseLevel(LevelsOf(resolved), request.datum);
  // Thrown before units is touched, so a refused datum leaves it as it was.
  if (const std::string* refusal = std::get_if<std::string>(&choice)) throw UsageError(*refusal);
  const LevelChoice& level = std::get<LevelChoice>(choice);
  units.datum = level.name;
  // The level's height is taken as metres. At 1.524 m the shift is about 5 in feet, so a model
  // height of 10 ft is written as 5 ft, or as 1.524 m (3.048 - 1.524).
  units.shift = level.height / (units.name == "metres" ? 1 : MetresPerFoot);
}

}  // namespace tide
