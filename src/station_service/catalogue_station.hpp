#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "station_service/resolved_station.hpp"

namespace tide {

// STATION as a catalogue id or as words of the installed catalogue (see
// ResolveStation). Reads the catalogue; throws StationRefusal, marked
// `unknownStation` where no station answers. `catalogueOnly`: the asker could
// not have named a file, so the refusals do not mention one.
ResolvedStation ResolveCatalogueStation(std::string_view station,
                                        std::optional<double> utcOffsetHours,
                                        bool catalogueOnly = false);

// Fills in what the catalogue knows of a station file that `tidepred-station
// add` wrote, unchanged, for one of its stations (see ResolveStation); leaves
// any other file, or one read where the catalogue is missing or damaged, as
// it is.
void RecogniseAddedFile(const std::string& fileBytes, ResolvedStation& station);

// The most stations an ambiguous STATION lists.
inline constexpr std::size_t AmbiguousListLimit = 20;

}  // namespace tide
