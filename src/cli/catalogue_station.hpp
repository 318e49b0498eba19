#pragma once

#include <optional>
#include <string_view>

#include "cli/station_resolution.hpp"

namespace tide {

// STATION as a catalogue id or as words of the installed catalogue (see
// ResolveStation). Reads the catalogue.
ResolvedStation ResolveCatalogueStation(std::string_view station,
                                        std::optional<double> utcOffsetHours);

// The most stations an ambiguous STATION lists.
inline constexpr std::size_t AmbiguousListLimit = 20;

}  // namespace tide
