#pragma once

#include <memory>

#include "engine/year_model.hpp"
#include "station/station_data.hpp"

namespace tide {

// The dialog's formulas as a year's convention, for station data files: the
// model of a UTC year is the dialog's case for that whole year (starting date
// 1 January, ending date 31 December, in the station's standard time), its
// table, kernel and walk bit for bit the dialog's. Hours of the UTC year
// outside the local year are the same case evaluated there; the case's walk
// starts at 00:00 UTC of 1 January or at the case's hour 0 when that is
// earlier (CaseModel::Events). A station whose offset is not known takes its
// standard time for UTC (an offset of 0).
class CaseFormulas final : public YearConvention {
 public:
  CaseFormulas(const StationData& station, int standardOffsetSeconds)
      : station_(station), offset_(standardOffsetSeconds) {}

  bool IsCurrent() const override { return IsCurrentStation(station_); }
  std::unique_ptr<const WalkedModel> MakeYear(int year) const override;

 private:
  StationData station_;
  int offset_;
};

}  // namespace tide
