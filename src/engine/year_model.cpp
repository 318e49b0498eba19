#include "engine/year_model.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/turning_point.hpp"
#include "engine/walk_start.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

namespace {

// How many years' walks a model keeps: a span going forward needs the year it
// is in and the one before it, whose end it joins at New Year.
constexpr std::size_t KeptYears = 3;

bool Earlier(const TideEvent& e, double t) {
  return e.time < t;
}

}  // namespace

// A year's walk as far as it has gone: every event it found at or after
// `from`, and where each of its searches ended (the turning point each found),
// so that what a walk stopped at `until` would have given can be cut from it.
struct YearModel::KeptWalk {
  int year = 0;
  std::unique_ptr<const WalkedModel> made;  // the year's model when it is not set up
  std::unique_ptr<CurveEventWalk> walk;     // refers to the year's model
  double from = 0;
  std::vector<TideEvent> events;
  std::vector<double> reached;  // each search's turning point, in time order
  bool ended = false;

  // Walks on until a search has reached `until` or the walk has ended.
  void WalkTo(double until) {
    while (!ended && (reached.empty() || reached.back() < until)) {
      if (const std::optional<double> point = walk->NextStep(events)) {
        reached.push_back(*point);
      } else {
        ended = true;
      }
    }
  }

  // The events at or after `from` of the year's walk stopped at `until` (at
  // most the next New Year, where this one stops): through the turning point
  // of its first search that ends at or after `until`. Nothing when that
  // walk might have given up where this one went on: its search past `until`
  // gives up a walk overrun beyond it, this one's beyond the New Year.
  std::optional<std::vector<TideEvent>> Listed(double listFrom, double until,
                                               double newYear) const {
    const auto point = std::lower_bound(reached.begin(), reached.end(), until);
    auto last = events.end();
    if (point != reached.end()) {
      if (until < newYear && !(*point + RefinementTolerance <= until + WalkOverrun))
        return std::nullopt;
      last = std::upper_bound(events.begin(), events.end(), *point,
                              [](double t, const TideEvent& e) { return t < e.time; });
    }
    const auto first = std::lower_bound(events.begin(), last, listFrom, Earlier);
    return std::vector<TideEvent>(first, last);
  }
};

YearModel::YearModel(std::unique_ptr<const YearConvention> convention, int firstYear, int lastYear)
    : convention_(std::move(convention)),
      years_(firstYear, lastYear, [this](int year) { return convention_->MakeYear(year); }) {
  if (firstYear > lastYear) convention_->MakeYear(firstYear);
}

YearModel::~YearModel() = default;

const WalkedModel& YearModel::HeldYear(int year, Year& holder) const {
  if (const Year* set = years_.SetUp(year)) return **set;
  holder = convention_->MakeYear(year);
  return *holder;
}

template <typename Use>
auto YearModel::WithYear(int year, const Use& use) const {
  Year holder;
  return use(HeldYear(year, holder));
}

Prediction YearModel::At(double t) const {
  return WithYear(UtcYearOf(t), [t](const TideModel& m) { return m.At(t); });
}

double YearModel::ValueAt(double t) const {
  return WithYear(UtcYearOf(t), [t](const TideModel& m) { return m.ValueAt(t); });
}

// The kept walk of the year that lists events from `from`, made afresh when
// the kept one starts later or got not within a settling margin of it (a
// walk from near `from` costs less than going on so far).
YearModel::KeptWalk& YearModel::KeptWalkFrom(int year, double from) const {
  const auto same =
      std::find_if(kept_.begin(), kept_.end(),
                   [year](const std::unique_ptr<KeptWalk>& k) { return k->year == year; });
  if (same != kept_.end()) {
    const KeptWalk& k = **same;
    const double got = k.reached.empty() ? k.from : k.reached.back();
    const bool useful = k.from <= from && (k.ended || from - got <= WalkSettlingMargin);
    std::unique_ptr<KeptWalk> moved = std::move(*same);
    kept_.erase(same);
    if (useful) {
      kept_.push_back(std::move(moved));
      return *kept_.back();
    }
  }
  auto made = std::make_unique<KeptWalk>();
  made->year = year;
  made->from = from;
  made->walk = HeldYear(year, made->made).Walk(from, UtcYearStart(year + 1));
  if (kept_.size() >= KeptYears) kept_.erase(kept_.begin());
  kept_.push_back(std::move(made));
  return *kept_.back();
}

namespace {

// A listing's values, each by its UTC year's model's series (that model a
// set-up year's, or one made for the series and kept in it).
class YearValueSeries final : public ValueSeries {
 public:
  using Holder = std::unique_ptr<const WalkedModel>;
  using HoldYear = std::function<const WalkedModel&(int year, Holder& holder)>;

  YearValueSeries(double step, HoldYear hold) : step_(step), hold_(std::move(hold)) {}

  double At(double t) override {
    // The year by the day, as UtcYearOf takes it, without its calendar.
    const double day = std::floor(t / 24);
    if (!series_ || !(day >= firstDay_ && day < endDay_)) Enter(UtcYearOf(t));
    return series_->At(t);
  }

 private:
  void Enter(int year) {
    series_.reset();
    made_.reset();
    series_ = hold_(year, made_).ValuesEvery(step_);
    firstDay_ = UtcYearStart(year) / 24;
    endDay_ = UtcYearStart(year + 1) / 24;
  }

  double step_;
  HoldYear hold_;
  Holder made_;                          // for a year not set up
  std::unique_ptr<ValueSeries> series_;  // of the present year's model
  double firstDay_ = 0;                  // of the present year, in days since 1970-01-01
  double endDay_ = 0;
};

}  // namespace

std::unique_ptr<ValueSeries> YearModel::ValuesEvery(double step) const {
  return std::make_unique<YearValueSeries>(
      step,
      [this](int year, Year& holder) -> const WalkedModel& { return HeldYear(year, holder); });
}

// The events of the UTC year's walk from its New Year, at or after `from`,
// through its overrun past `until` (JoinYearWalks): from the year's kept walk,
// taken as far as `until` needs.
std::vector<TideEvent> YearModel::YearEvents(int year, double from, double until) const {
  if (!(from < until)) return {};
  {
    const std::lock_guard<std::mutex> lock(keptLock_);
    KeptWalk& kept = KeptWalkFrom(year, from);
    kept.WalkTo(until);
    if (std::optional<std::vector<TideEvent>> listed =
            kept.Listed(from, until, UtcYearStart(year + 1)))
      return std::move(*listed);
  }
  return WithYear(year, [from, until](const TideModel& m) { return m.Events(from, until); });
}

std::vector<TideEvent> YearModel::Events(double from, double to) const {
  return JoinYearWalks(from, to, [this](int year, double yearFrom, double until) {
    return YearEvents(year, yearFrom, until);
  });
}

void YearModel::EventsInParts(double from, double to, const EventParts& take) const {
  JoinYearWalks(
      from, to,
      [this](int year, double yearFrom, double until) { return YearEvents(year, yearFrom, until); },
      take);
}

}  // namespace tide
