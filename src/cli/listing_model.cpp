/*
 * Pairs a station's model with the listing's hour zero, found by stepping back from the first
 * instant to its midnight.
 */
#include "cli/listing_model.hpp"

#include "engine/utc_model_axis.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

ListingModel SetUpListingModel(const StationRecord& station, UtcSecond first, UtcSecond last) {
  const auto utcYear = [](UtcSecond s) { return UtcYearOf(ModelHours(UtcInstant(s))); };
  const EpochSeconds standard = station.zone.StandardReading(first);
  const EpochSeconds midnight = DayOfSeconds(standard) * SecondsPerDay;
  // With a standard reading of 05:30 this steps back 19800 seconds.
  const UtcSecond start = first - std::chrono::seconds(standard - midnight);
  return ListingModel{MakeStationModel(station, utcYear(first), utcYear(last)), start};
}

}  // namespace tide
