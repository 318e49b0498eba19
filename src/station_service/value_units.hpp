#pragma once

#include <string>

#include "station_service/resolved_station.hpp"
#include "station_service/station_request.hpp"
#include "tables/station_levels.hpp"

namespace tide {

// The units of the values written: the station's (feet or knots), or metres
// for heights. Every value, rate and acceleration of the station's model is
// multiplied by `factor`.
// A height is then written above `datum`, `shift` (in these units) below
// the station's own: see Value.
struct ValueUnits {
  std::string name;  // "feet", "metres", "knots"
  double factor = 1;
  std::string datum =
      {};  // what heights are above ("MLLW", "MSL", "station file"); empty for currents
  double shift = 0;

  // A value of the model (a height, or a current's speed) as written.
  double Value(double modelValue) const { return modelValue * factor - shift; }
};

// The units asked for, else the station's own: feet for a NOAA station and a
// station file (whose values are feet), metres for the other catalogue
// sources, whose published values are metres. Throws UsageError for units
// asked of a current station (its unit is the knot).
ValueUnits ChooseUnits(const StationRequest& request, const ResolvedStation& station);

// The levels the station knows: a catalogue station's published datums, a
// subordinate's own chart datum, a station file's own datum and mean sea
// level; none for a current.
StationLevels LevelsOf(const ResolvedStation& station);

// Sets the datum the heights are written above: the one asked for, else the
// station's own. Throws UsageError for a datum asked of a current, or one the
// station does not know (listing those it knows).
void ChooseDatum(const StationRequest& request, const ResolvedStation& station, ValueUnits& units);

}  // namespace tide
