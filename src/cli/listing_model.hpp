#pragma once

#include <memory>

#include "calendar/civil_date.hpp"
#include "engine/tide_model.hpp"
#include "station_service/station_record.hpp"

namespace tide {

// A station's model for the station-time seconds first..last, and where a
// listing's hours lie on its axis: hour 0 is `start`, 00:00 station standard
// time of the day that holds `first`, which the result writers count from;
// the model's axis is hours since 1970-01-01 00:00 UTC, so listing hour h is
// model time origin + h. The model answers for the UTC years of first and
// last (MakeStationModel).
struct ListingModel {
  std::unique_ptr<TideModel> model;
  EpochSeconds start = 0;  // station-time seconds of listing hour 0
  double origin = 0;       // listing hour 0 on the model's axis
};

ListingModel SetUpListingModel(const StationRecord& station, EpochSeconds first, EpochSeconds last);

}  // namespace tide
