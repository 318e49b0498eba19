#pragma once

#include <optional>
#include <string>

#include "cli/case_options.hpp"
#include "cli/station_resolution.hpp"
#include "tables/station_levels.hpp"

namespace tide {

// The units of the values written: the station's (feet or knots), or metres
// for heights. Every value, rate and acceleration is multiplied by `factor`;
// a height is then written above `datum`, `shift` (in these units) below the
// station's own: see Value.
struct ValueUnits {
  std::string name;  // "feet", "metres", "knots"
  double factor = 1;
  std::string datum =
      {};  // what heights are above ("MLLW", "MSL", "station file"); empty for currents
  double shift = 0;

  // A value of the model (a height, or a current's speed) as written.
  double Value(double modelValue) const { return modelValue * factor - shift; }
};

inline constexpr double MetresPerFoot = 0.3048;

// --units, else the station's own: feet for a NOAA station and a station
// file (whose values are feet), metres for the other catalogue sources, whose published values are
// metres. Throws UsageError for --units with a current station (its unit is
// the knot).
ValueUnits ChooseUnits(const CaseOptions& options, const ResolvedStation& station);

// The levels the station knows: a catalogue station's published datums, a
// station file's own datum and mean sea level; none for a current.
StationLevels LevelsOf(const ResolvedStation& station);

// Sets the datum the heights are written above: --datum, else the station's
// own. Throws UsageError for --datum with a current, or naming a datum the
// station does not know (listing those it knows).
void ChooseDatum(const CaseOptions& options, const ResolvedStation& station, ValueUnits& units);

}  // namespace tide
