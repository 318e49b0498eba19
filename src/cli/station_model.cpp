#include "cli/station_model.hpp"

#include "engine/yearly_case_model.hpp"

namespace tide {

std::unique_ptr<TideModel> MakeStationModel(const CommandStation& station, int firstYear,
                                            int lastYear) {
  const int offset = station.zone.StandardOffset().value_or(0);
  return std::make_unique<YearlyCaseModel>(station.station.data, offset, firstYear, lastYear);
}

}  // namespace tide
