#pragma once

#include "station/station_data.hpp"

namespace tide {

// What every case of a station can reach, from its constants alone. No node
// factor of the 37 constituents reaches MaxNodeFactor and no speed reaches
// MaxSpeed (tests check both over a whole node cycle), so the height stays
// within |Z0| + 4 sum|H|, the rate within 8.4 sum|H| per hour and the
// acceleration within 17.7 sum|H| per hour squared.
inline constexpr double MaxNodeFactor = 4;
inline constexpr double MaxSpeed = 2.1;  // radians per hour

// False when a height, rate or acceleration of some case could overflow (or
// be NaN): |Z0| + 32 sum|H| is no finite number, 32 leaving room for the
// rounding of the kernel's sums. Amplitudes of 1E308 are such a station.
bool StationCurveIsFinite(const StationData& station);

// At least how far the curve of any case can move, from its lowest to its
// highest: 2 MaxNodeFactor sum|H| (for square-root currents twice the root
// of MaxNodeFactor sum|H|).
double StationSwingBound(const StationData& station);

}  // namespace tide
