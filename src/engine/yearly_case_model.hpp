#pragma once

#include <vector>

#include "engine/case_model.hpp"
#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/year_tables.hpp"
#include "engine/yearly_events.hpp"  // UtcYearOf, UtcYearStart
#include "station/station_data.hpp"

namespace tide {

// The command line's model: every time is computed with the case of its UTC
// calendar year, the dialog's case for that whole year (starting date 1
// January, ending date 31 December, in the station's standard time), as the
// official tables take one set of node factors per year and change it at
// 00:00 UTC on 1 January. Hours of the UTC year outside the local year are the
// same case evaluated there. So the answer for a time never depends on the
// span asked for.
//
// Axis: hours since 1970-01-01 00:00 UTC; a station whose offset is not known
// takes its standard time for UTC (an offset of 0).
//
// Events: each year's case walks its year from 00:00 UTC of 1 January (or from
// the case's hour 0 when that is earlier, as CaseModel::Events) as far as the
// span needs, so the events of a day are those of the year's walk that holds
// it, whatever the span.
// Where two years meet, the years' walks are joined by JoinYearWalks.
class YearlyCaseModel : public TideModel {
 public:
  // Sets up the cases of the UTC years firstYear..lastYear; a time of another
  // year is computed with a case set up for it there and then.
  YearlyCaseModel(const StationData& station, int standardOffsetSeconds, int firstYear,
                  int lastYear);

  bool IsCurrent() const override { return current_; }
  Prediction At(double t) const override;
  double ValueAt(double t) const override;
  std::vector<TideEvent> Events(double from, double to) const override;

 private:
  CaseModel CaseOfYear(int year) const;
  template <typename Use>
  auto WithCaseOf(int year, const Use& use) const;
  std::vector<TideEvent> YearEvents(int year, double until) const;

  StationData station_;
  int offset_;
  bool current_;
  YearTables<CaseModel> cases_;
};

}  // namespace tide
