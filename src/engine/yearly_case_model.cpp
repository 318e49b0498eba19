#include "engine/yearly_case_model.hpp"

#include <cstddef>
#include <cstdint>

#include "calendar/civil_date.hpp"

namespace tide {

YearlyCaseModel::YearlyCaseModel(const StationData& station, int standardOffsetSeconds,
                                 int firstYear, int lastYear)
    : station_(station),
      offset_(standardOffsetSeconds),
      current_(IsCurrentStation(station)),
      firstYear_(firstYear) {
  for (int year = firstYear; year <= lastYear; ++year) cases_.push_back(CaseOfYear(year));
}

CaseModel YearlyCaseModel::CaseOfYear(int year) const {
  return CaseOverDays(station_, DaysFromCivil(CivilDate{year, 1, 1}),
                      DaysFromCivil(CivilDate{year, 12, 31}), offset_);
}

const CaseModel* YearlyCaseModel::SetUpCase(int year) const {
  const auto index = static_cast<std::int64_t>(year) - firstYear_;
  if (index < 0 || index >= static_cast<std::int64_t>(cases_.size())) return nullptr;
  return &cases_[static_cast<std::size_t>(index)];
}

Prediction YearlyCaseModel::At(double t) const {
  const int year = UtcYearOf(t);
  if (const CaseModel* c = SetUpCase(year)) return c->At(t);
  return CaseOfYear(year).At(t);
}

double YearlyCaseModel::ValueAt(double t) const {
  const int year = UtcYearOf(t);
  if (const CaseModel* c = SetUpCase(year)) return c->ValueAt(t);
  return CaseOfYear(year).ValueAt(t);
}

// The walk over the UTC year from its New Year, through its overrun past
// `until` (JoinYearWalks).
std::vector<TideEvent> YearlyCaseModel::YearEvents(int year, double until) const {
  const double from = UtcYearStart(year);
  if (const CaseModel* set = SetUpCase(year)) return set->Events(from, until);
  return CaseOfYear(year).Events(from, until);
}

std::vector<TideEvent> YearlyCaseModel::Events(double from, double to) const {
  return JoinYearWalks(from, to,
                       [this](int year, double until) { return YearEvents(year, until); });
}

}  // namespace tide
