/*
 * Each question about a time goes to the case of its UTC year, which the year tables hold or make
 * for that one call; event lists join one walk per year.
 */
#include "engine/yearly_case_model.hpp"

#include "calendar/civil_date.hpp"

namespace tide {

// Initializing cases_ already calls CaseOfYear, which reads station_ and offset_, so both must
// stay declared before it.
YearlyCaseModel::YearlyCaseModel(const StationData& station, int standardOffsetSeconds,
                                 int firstYear, int lastYear)
    : station_(station),
      offset_(standardOffsetSeconds),
      current_(IsCurrentStation(station)),
      cases_(firstYear, lastYear, [this](int year) { return CaseOfYear(year); }) {}

CaseModel YearlyCaseModel::CaseOfYear(int year) const {
  return CaseOverDays(station_, DaysFromCivil(CivilDate{year, 1, 1}),
                      DaysFromCivil(CivilDate{year, 12, 31}), offset_);
}

// The deduced return type requires this definition above its callers. A case made for one call
// dies with it, so `use` must return nothing pointing into it.
template <typename Use>
auto YearlyCaseModel::WithCaseOf(int year, const Use& use) const {
  return cases_.With(
      year, [this](int y) { return CaseOfYear(y); }, use);
}

Prediction YearlyCaseModel::At(double t) const {
  return WithCaseOf(UtcYearOf(t), [t](const CaseModel& c) { return c.At(t); });
}

double YearlyCaseModel::ValueAt(double t) const {
  return WithCaseOf(UtcYearOf(t), [t](const CaseModel& c) { return c.ValueAt(t); });
}

// The walk over the UTC year from its New Year, through its overrun past
// `until` (JoinYearWalks).
std::vector<TideEvent> YearlyCaseModel::YearEvents(int year, double until) const {
  const double from = UtcYearStart(year);
  return WithCaseOf(year, [from, until](const CaseModel& c) { return c.Events(from, until); });
}

// A span starting in June still walks from 1 January; JoinYearWalks drops what precedes `from`.
std::vector<TideEvent> YearlyCaseModel::Events(double from, double to) const {
  return JoinYearWalks(from, to,
                       [this](int year, double until) { return YearEvents(year, until); });
}

}  // namespace tide
