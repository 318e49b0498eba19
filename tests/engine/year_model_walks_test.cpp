// The year model keeps each year's walk and takes it further as later spans
// ask, and hands a long span's events on a year at a time: over a curve by a
// formula that counts its evaluations, the events are those of a walk of each
// span by itself, and a year asked for week by week, or a subordinate
// station's curve hour by hour, walks the year once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/curve_event_walk.hpp"
#include "engine/subordinate_model.hpp"
#include "engine/walked_model.hpp"
#include "engine/year_model.hpp"
#include "engine/yearly_events.hpp"

namespace tide {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double WeekHours = 7 * 24;

// A semidiurnal and a diurnal wave, and where `bumpAt` is given a rise of
// 60 atan((t - bumpAt) / 10) whose rate outruns the waves' for about 30 hours
// on either side of it: no turning point there for some 60 hours.
struct Formula {
  std::optional<double> bumpAt;

  Prediction operator()(double t) const {
    const double w1 = 2 * Pi / 12.42, w2 = 2 * Pi / 23.93;
    Prediction p{std::cos(w1 * t) + 0.4 * std::cos(w2 * t + 1),
                 -w1 * std::sin(w1 * t) - 0.4 * w2 * std::sin(w2 * t + 1),
                 -w1 * w1 * std::cos(w1 * t) - 0.4 * w2 * w2 * std::cos(w2 * t + 1)};
    if (bumpAt) {
      const double x = (t - *bumpAt) / 10;
      p.value += 60 * std::atan(x);
      p.rate += 6 / (1 + x * x);
      p.acceleration += -1.2 * x / ((1 + x * x) * (1 + x * x));
    }
    return p;
  }
};

using Count = std::shared_ptr<std::atomic<long>>;

class FormulaYear final : public WalkedModel {
 public:
  FormulaYear(Formula formula, Count count, double yearStart)
      : formula_(formula), count_(std::move(count)), yearStart_(yearStart) {}
  bool IsCurrent() const override { return false; }
  Prediction At(double t) const override {
    ++*count_;
    return formula_(t);
  }
  std::unique_ptr<CurveEventWalk> Walk(double from, double to) const override {
    const double curvature = std::pow(2 * Pi / 12.42, 3) + 0.4 * std::pow(2 * Pi / 23.93, 3);
    return std::make_unique<CurveEventWalk>(
        CurveEventWalk::WalkedCurve{[this](double h) { return At(yearStart_ + h); }, yearStart_,
                                    false, curvature},
        from, to, CurveEventWalk::Listing{}, CurveEventWalk::Settled{.from = yearStart_});
  }

 private:
  Formula formula_;
  Count count_;
  double yearStart_;
};

class FormulaConvention final : public YearConvention {
 public:
  FormulaConvention(Formula formula, Count count) : formula_(formula), count_(std::move(count)) {}
  bool IsCurrent() const override { return false; }
  std::unique_ptr<const WalkedModel> MakeYear(int year) const override {
    return std::make_unique<const FormulaYear>(formula_, count_, UtcYearStart(year));
  }

 private:
  Formula formula_;
  Count count_;
};

Count NewCount() {
  return std::make_shared<std::atomic<long>>(0);
}

std::unique_ptr<YearModel> Model(int firstYear, int lastYear, const Count& count,
                                 Formula formula = {}) {
  return std::make_unique<YearModel>(FormulaConvention(formula, count), firstYear, lastYear);
}

std::vector<TideEvent> Before(std::vector<TideEvent> events, double to) {
  std::erase_if(events, [to](const TideEvent& e) { return !(e.time < to); });
  return events;
}

void ExpectSame(const std::vector<TideEvent>& got, const std::vector<TideEvent>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].time, want[k].time) << k;
    EXPECT_EQ(got[k].value, want[k].value) << k;
    EXPECT_EQ(got[k].kind, want[k].kind) << k;
  }
}

const double Y2026 = UtcYearStart(2026);
const double Y2027 = UtcYearStart(2027);

TEST(YearModelWalks, AYearAskedWeekByWeekIsWalkedOnceForTheSameEvents) {
  const Count wholeCount = NewCount();
  const std::vector<TideEvent> whole = Model(2026, 2026, wholeCount)->Events(Y2026, Y2027);
  ASSERT_GT(whole.size(), 1300u);

  const Count weeksCount = NewCount();
  const std::unique_ptr<YearModel> model = Model(2026, 2026, weeksCount);
  std::vector<TideEvent> weeks;
  for (double week = Y2026; week < Y2027; week += WeekHours) {
    const double end = std::fmin(week + WeekHours, Y2027);
    const std::vector<TideEvent> part = Before(model->Events(week, end), end);
    weeks.insert(weeks.end(), part.begin(), part.end());
  }
  ExpectSame(weeks, Before(whole, Y2027));
  // Walked afresh, each week would walk the settling margin before it too.
  EXPECT_LE(*weeksCount, *wholeCount * 102 / 100);
}

TEST(YearModelWalks, ASpanAskedAfterALongerOneListsWhatItsOwnWalkWould) {
  // The curve stops turning for some 60 hours: a walk stopped just after the
  // last turning point before that gives up a walk overrun later, where the
  // year's walk goes on to the next.
  const Formula bumped{Y2026 + 2000};
  const std::unique_ptr<YearModel> model = Model(2026, 2026, NewCount(), bumped);
  const std::vector<TideEvent> year = model->Events(Y2026, Y2027);
  const auto gap = std::adjacent_find(
      year.begin(), year.end(),
      [](const TideEvent& a, const TideEvent& b) { return b.time - a.time > 48; });
  ASSERT_NE(gap, year.end());
  const double until = gap->time + 0.5;

  const std::vector<TideEvent> alone = Model(2026, 2026, NewCount(), bumped)->Events(Y2026, until);
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(alone.back().time, gap->time);  // no turning point after `until` listed
  ExpectSame(model->Events(Y2026, until), alone);
}

TEST(YearModelWalks, ACenturyComesAYearAtATimeAndIsItsYearsOneAfterAnother) {
  const double from = UtcYearStart(2000), to = UtcYearStart(2100);
  std::vector<TideEvent> parts;
  std::size_t largest = 0;
  Model(2000, 2099, NewCount())->EventsInParts(from, to, [&](std::span<const TideEvent> part) {
    largest = std::max(largest, part.size());
    parts.insert(parts.end(), part.begin(), part.end());
  });
  ExpectSame(parts, Model(2000, 2099, NewCount())->Events(from, to));
  EXPECT_LE(largest, parts.size() / 100 + 20);  // about a year's

  const std::unique_ptr<YearModel> years = Model(2000, 2099, NewCount());
  std::vector<TideEvent> joined;
  for (int year = 2000; year < 2100; ++year) {
    const double end = UtcYearStart(year + 1);
    const std::vector<TideEvent> one = Before(years->Events(UtcYearStart(year), end), end);
    joined.insert(joined.end(), one.begin(), one.end());
  }
  ExpectSame(Before(parts, to), joined);
}

// Four threads ask one model for years of weeks at once, two of them the same
// year: each gets the events of the same weeks asked of a model of its own.
TEST(YearModelWalks, ThreadsAskingOneModelAtOnceGetTheEventsOfTheirOwnSpans) {
  const int years[] = {2026, 2027, 2028, 2026};
  const auto weeksOf = [](const YearModel& model, int year) {
    std::vector<TideEvent> events;
    const double end = UtcYearStart(year + 1);
    for (double week = UtcYearStart(year); week < end; week += WeekHours) {
      const std::vector<TideEvent> part = model.Events(week, std::fmin(week + WeekHours, end));
      events.insert(events.end(), part.begin(), part.end());
    }
    return events;
  };
  const std::unique_ptr<YearModel> shared = Model(2026, 2028, NewCount());
  std::vector<std::vector<TideEvent>> got(std::size(years));
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < got.size(); ++k)
    threads.emplace_back([&, k] { got[k] = weeksOf(*shared, years[k]); });
  for (std::thread& t : threads) t.join();
  for (std::size_t k = 0; k < got.size(); ++k)
    ExpectSame(got[k], weeksOf(*Model(2026, 2028, NewCount()), years[k]));
}

// A subordinate station's hourly values over a year of its own clock (ten
// hours behind UTC) walk its reference's year once, not once for each UTC
// year the hours touch.
TEST(YearModelWalks, ASubordinatesHoursWalkTheReferencesYearOnce) {
  const Count yearCount = NewCount();
  Model(2026, 2026, yearCount)->Events(Y2026, Y2027);

  const Count count = NewCount();
  const SubordinateModel subordinate(Model(2025, 2028, count),
                                     TideOffsets(23, {ValueCorrection::Type::Ratio, 0.92}, 41,
                                                 {ValueCorrection::Type::Ratio, 0.9}));
  long hours = 0;
  double sum = 0;
  for (double t = Y2026 + 10; t < Y2027 + 10; t += 1, ++hours) sum += subordinate.At(t).value;
  EXPECT_TRUE(std::isfinite(sum));
  // One evaluation an hour, and the walks.
  EXPECT_LE(*count - hours, *yearCount * 112 / 100);
}

}  // namespace
}  // namespace tide
