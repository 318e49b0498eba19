#pragma once

#include <memory>

#include "calendar/utc_instant.hpp"
#include "engine/tide_model.hpp"
#include "station_service/station_record.hpp"

namespace tide {

// A station's model for the instants first..last, and the listing's hour
// zero, `start`: 00:00 station standard time of the day that holds `first`,
// which the listing's clock rounds from (ListingClock). The model answers
// for the UTC years of first and last (MakeStationModel).
struct ListingModel {
  std::unique_ptr<TideModel> model;
  UtcSecond start;
};

ListingModel SetUpListingModel(const StationRecord& station, UtcSecond first, UtcSecond last);

}  // namespace tide
