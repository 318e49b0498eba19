#include "cli/station_model.hpp"

#include <cmath>

#include "engine/subordinate_model.hpp"
#include "engine/yearly_case_model.hpp"

namespace tide {

std::unique_ptr<TideModel> MakeStationModel(const CommandStation& station, int firstYear,
                                            int lastYear) {
  if (station.station.subordinate) return MakeSubordinateModel(station, firstYear, lastYear);
  const int offset = station.zone.StandardOffset().value_or(0);
  return std::make_unique<YearlyCaseModel>(station.station.data, offset, firstYear, lastYear);
}

std::unique_ptr<TideModel> MakeSubordinateModel(const CommandStation& station, int firstYear,
                                                int lastYear) {
  const SubordinateReference& reference = *station.station.subordinate;
  // The reference in its own standard time, which its constants are for.
  const ResolvedStation& resolved = *reference.station;
  const auto offset =
      static_cast<int>(std::lround(resolved.standardOffsetHours.value_or(0) * 3600));
  const CommandStation referenceStation{resolved, DisplayZone::StationTime(offset), station.units};
  // Its events are wanted up to a day and the time differences beyond the span.
  return std::make_unique<SubordinateModel>(
      MakeStationModel(referenceStation, firstYear - 1, lastYear + 1), reference.offsets);
}

}  // namespace tide
