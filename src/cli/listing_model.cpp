#include "cli/listing_model.hpp"

#include "engine/yearly_case_model.hpp"

namespace tide {

ListingModel SetUpListingModel(const StationRecord& station, EpochSeconds first,
                               EpochSeconds last) {
  const int offset = station.zone.StandardOffset().value_or(0);
  const auto utcYear = [offset](EpochSeconds s) {
    return UtcYearOf(static_cast<double>(s - offset) / 3600);
  };
  const EpochSeconds start = DayOfSeconds(first) * SecondsPerDay;
  return ListingModel{MakeStationModel(station, utcYear(first), utcYear(last)), start,
                      static_cast<double>(start - offset) / 3600};
}

}  // namespace tide
