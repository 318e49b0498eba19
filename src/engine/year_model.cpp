#include "engine/year_model.hpp"

#include "engine/yearly_events.hpp"

namespace tide {

YearModel::YearModel(std::unique_ptr<const YearConvention> convention, int firstYear, int lastYear)
    : convention_(std::move(convention)),
      years_(firstYear, lastYear, [this](int year) { return convention_->MakeYear(year); }) {
  if (firstYear > lastYear) convention_->MakeYear(firstYear);
}

template <typename Use>
auto YearModel::WithYear(int year, const Use& use) const {
  return years_.With(
      year, [this](int y) { return convention_->MakeYear(y); },
      [&use](const Year& model) { return use(*model); });
}

Prediction YearModel::At(double t) const {
  return WithYear(UtcYearOf(t), [t](const TideModel& m) { return m.At(t); });
}

double YearModel::ValueAt(double t) const {
  return WithYear(UtcYearOf(t), [t](const TideModel& m) { return m.ValueAt(t); });
}

// The events of the UTC year's walk from its New Year, at or after `from`,
// through its overrun past `until` (JoinYearWalks).
std::vector<TideEvent> YearModel::YearEvents(int year, double from, double until) const {
  return WithYear(year, [from, until](const TideModel& m) { return m.Events(from, until); });
}

std::vector<TideEvent> YearModel::Events(double from, double to) const {
  return JoinYearWalks(from, to, [this](int year, double yearFrom, double until) {
    return YearEvents(year, yearFrom, until);
  });
}

}  // namespace tide
