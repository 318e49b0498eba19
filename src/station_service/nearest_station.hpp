#pragma once

#include <optional>

#include "catalogue/catalogue.hpp"
#include "station_service/station_problem.hpp"
#include "station_service/station_record.hpp"
#include "station_service/station_request.hpp"

namespace tide {

// A place, in degrees: latitude north, longitude east.
struct Position {
  double latitude = 0;
  double longitude = 0;
};

// The station of the installed catalogue nearest to `position` (of `kind`
// when given), opened as OpenStation opens it, with the note of which station
// it is and how far it lies ("Boston (noaa/8443970), 0.0 km away" in
// `station.chosen`). A position off the globe (latitude beyond 90 degrees,
// longitude beyond 180) is a Usage problem; so is a catalogue that has no
// station of the kind.
StationOutcome<StationRecord> OpenNearestStation(const Position& position,
                                                 std::optional<CatalogueKind> kind,
                                                 const StationRequest& request);

}  // namespace tide
