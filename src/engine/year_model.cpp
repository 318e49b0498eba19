#include "engine/year_model.hpp"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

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

namespace {

// A listing's values, each by its UTC year's model's series (that model a
// set-up year's, or one made for the series and kept in it).
class YearValueSeries final : public ValueSeries {
 public:
  using MakeYear = std::function<std::unique_ptr<const TideModel>(int year)>;
  using SetUpYear = std::function<const TideModel*(int year)>;

  YearValueSeries(double step, SetUpYear setUp, MakeYear make)
      : step_(step), setUp_(std::move(setUp)), make_(std::move(make)) {}

  double At(double t) override {
    // The year by the day, as UtcYearOf takes it, without its calendar.
    const double day = std::floor(t / 24);
    if (!series_ || !(day >= firstDay_ && day < endDay_)) Enter(UtcYearOf(t));
    return series_->At(t);
  }

 private:
  void Enter(int year) {
    series_.reset();
    const TideModel* model = setUp_(year);
    if (model == nullptr) {
      made_ = make_(year);
      model = made_.get();
    }
    series_ = model->ValuesEvery(step_);
    firstDay_ = UtcYearStart(year) / 24;
    endDay_ = UtcYearStart(year + 1) / 24;
  }

  double step_;
  SetUpYear setUp_;
  MakeYear make_;
  std::unique_ptr<const TideModel> made_;  // for a year not set up
  std::unique_ptr<ValueSeries> series_;    // of the present year's model
  double firstDay_ = 0;                    // of the present year, in days since 1970-01-01
  double endDay_ = 0;
};

}  // namespace

std::unique_ptr<ValueSeries> YearModel::ValuesEvery(double step) const {
  return std::make_unique<YearValueSeries>(
      step,
      [this](int year) -> const TideModel* {
        const Year* set = years_.SetUp(year);
        return set != nullptr ? set->get() : nullptr;
      },
      [this](int year) { return convention_->MakeYear(year); });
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
