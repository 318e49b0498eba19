#pragma once

#include <optional>
#include <string_view>

#include "catalogue/catalogue.hpp"
#include "cli/station_resolution.hpp"

namespace tide {

// STATION as a position, in the forms --near takes ("42.36,-71.05",
// "48.38N 4.49W"): the nearest reference station of `kind` (one with
// constants of its own: a subordinate's predictions come from elsewhere),
// with `chosen` saying which and how far ("Boston (noaa/8443970), 1.2 km
// away"). Nothing for a text that is no position.
std::optional<ResolvedStation> ResolveNearestStation(std::string_view text, CatalogueKind kind,
                                                     std::optional<double> utcOffsetHours);

}  // namespace tide
