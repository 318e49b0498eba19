// A walk started a settling margin before a span (WalkStartNear) finds, to the
// bit, the events of the walk from New Year: on days drawn at random over ten
// years, for every shipped station by the dialog's formulas and by the
// agency's convention over its published constants.
#include "engine/walk_start.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "engine/agency_convention.hpp"
#include "engine/case_formulas.hpp"
#include "engine/case_model.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"
#include "engine/span_events.hpp"
#include "engine/subordinate_model.hpp"
#include "engine/turning_point.hpp"
#include "engine/yearly_events.hpp"

namespace tide {
namespace {

TEST(WalkStartNear, StartsAtHourZeroWithinTheMarginAndOnItsStepGridBeyond) {
  for (const double margin : {WalkSettlingMargin, StepGridSettlingMargin}) {
    const struct {
      double from;
      double start;
    } cases[] = {
        {-30, -30},  // before hour 0: from itself
        {0, 0},
        {margin, 0},                // the margin's end: still hour 0
        {margin + 1, 0},            // 1 hour past it: grid point 0
        {margin + 1.5, 1.5},        // on the grid
        {margin + 1000.7, 1000.5},  // 667 steps
    };
    for (const auto& c : cases) {
      EXPECT_EQ(WalkStartNear(c.from, 0, margin), c.start) << margin << " " << c.from;
    }
    // A walk that starts before hour 0 (New Year west of the case's day) keeps
    // its own grid.
    EXPECT_EQ(WalkStartNear(-3, -5, margin), -5);
    EXPECT_EQ(WalkStartNear(margin + 10, -5, margin), 10);
  }
}

std::vector<AgencyConvention::Constant> PublishedConstants(const std::string& name) {
  std::ifstream in(std::string(TIDE_STATIONS_DIR "/constants/") + name + ".csv");
  EXPECT_TRUE(in) << name;
  std::vector<AgencyConvention::Constant> constants;
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    AgencyConvention::Constant c;
    std::string amplitude, phase;
    std::getline(fields, c.name, ',');
    std::getline(fields, amplitude, ',');
    std::getline(fields, phase, ',');
    c.amplitude = std::stod(amplitude);
    c.phaseDegrees = std::stod(phase);
    constants.push_back(c);
  }
  EXPECT_FALSE(constants.empty()) << name;
  return constants;
}

void ExpectSameEvents(const std::vector<TideEvent>& got, const std::vector<TideEvent>& want,
                      const std::string& where) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].time, want[k].time) << where << " #" << k;
    EXPECT_EQ(got[k].value, want[k].value) << where << " #" << k;
    EXPECT_EQ(got[k].kind, want[k].kind) << where << " #" << k;
  }
}

// A model of the station that has walked nothing yet, for the years first..last:
// a model keeps its years' walks, and would answer a span from a walk of
// another span instead of the span's own.
using FreshModel = std::function<std::unique_ptr<TideModel>(int first, int last)>;

template <typename Convention>
FreshModel FreshOf(const Convention& convention) {
  return [convention](int first, int last) {
    return std::make_unique<YearModel>(convention, first, last);
  };
}

// Each year is listed once from its New Year (a walk from hour 0); each day
// drawn in it is then asked for alone, of a fresh model.
void ExpectDaysAsFromNewYear(const TideModel& model, const FreshModel& fresh,
                             const std::string& name, unsigned seed) {
  std::mt19937 random(seed);
  for (int year = 2020; year < 2030; ++year) {
    const double newYear = UtcYearStart(year);
    const double next = UtcYearStart(year + 1);
    const std::vector<TideEvent> whole = model.Events(newYear, next);
    // Days whose following turning point the year's own walk still finds.
    std::uniform_real_distribution<double> start(newYear, next - 72);
    for (int k = 0; k < 40; ++k) {
      const double day = std::floor(start(random));
      const std::vector<TideEvent> want = EventsOfSpan(whole, day, day + 24);
      ExpectSameEvents(fresh(year, year)->Events(day, day + 24), want,
                       name + " " + std::to_string(year) + " hour " + std::to_string(day));
    }
  }
}

// Spans that begin in the last days of a year and go on into the next are
// joined at New Year on the same points as the two years' listings from their
// New Years (each asked of a fresh model).
void ExpectSpansOverNewYearAsFromNewYear(const TideModel& model, const FreshModel& fresh,
                                         const std::string& name) {
  const double newYear = UtcYearStart(2027);
  const std::vector<TideEvent> whole = model.Events(UtcYearStart(2026), newYear + 240);
  for (double from = newYear - 100; from < newYear; from += 7.25) {
    ExpectSameEvents(fresh(2026, 2027)->Events(from, newYear + 48),
                     EventsOfSpan(whole, from, newYear + 48),
                     name + " from hour " + std::to_string(from));
  }
}

TEST(WalkStartNear, ASpanOverNewYearIsJoinedAsTheYearsFromTheirNewYears) {
  for (const int offset : {-5 * 3600, 0, 10 * 3600}) {
    for (const char* file : {"BOSTON.TXT", "CHASHARB.TXT"}) {
      const CaseFormulas formulas(testing::LoadShipped(file), offset);
      const YearModel model(formulas, 2026, 2027);
      ExpectSpansOverNewYearAsFromNewYear(model, FreshOf(formulas),
                                          std::string(file) + " " + std::to_string(offset));
    }
  }
  const AgencyConvention boston(PublishedConstants("BOSTON"), CurveKind::Heights, 0.5,
                                M1Argument::PerigeeInArgument);
  const YearModel model(boston, 2026, 2027);
  ExpectSpansOverNewYearAsFromNewYear(model, FreshOf(boston), "BOSTON");
}

TEST(WalkStartNear, ADayHasTheEventsOfItsYearsWalkFromNewYear) {
  const int offsets[] = {-5 * 3600, 0, 10 * 3600};
  unsigned seed = 1;
  for (const char* file : {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"}) {
    const StationData station = testing::LoadShipped(file);
    for (const int offset : offsets) {
      const CaseFormulas formulas(station, offset);
      const YearModel model(formulas, 2020, 2029);
      ExpectDaysAsFromNewYear(model, FreshOf(formulas),
                              std::string(file) + " " + std::to_string(offset), seed++);
    }
  }
  for (const char* name : {"BOSTON", "CHASHARB", "PENSACOL", "SEATTLE"}) {
    const bool current = std::string(name) == "CHASHARB";
    const AgencyConvention convention(PublishedConstants(name),
                                      current ? CurveKind::Currents : CurveKind::Heights, 0.5,
                                      M1Argument::PerigeeInArgument);
    const YearModel model(convention, 2020, 2029);
    ExpectDaysAsFromNewYear(model, FreshOf(convention), name, seed++);
  }
}

// The slowest meetings of the case's walks found from every grid point of
// 2020 to 2039 (bench/README.md): the walk from there finds the year's
// turning points to the bit only after days, and within the margin.
TEST(WalkStartNear, TheSlowestWalksOfTheCaseMeetTheYearsWithinTheMargin) {
  const struct {
    const char* file;
    int year;
    double start;  // hours after New Year
    double after;  // hours: the walk has not met the year's yet
  } cases[] = {
      {"BOSTON.TXT", 2028, 753, 100},
      {"PENSACOL.TXT", 2026, 7995, 70},
  };
  for (const auto& c : cases) {
    const CaseFormulas formulas(testing::LoadShipped(c.file), 0);
    const YearModel model(formulas, c.year, c.year);
    const double newYear = UtcYearStart(c.year);
    const std::vector<TideEvent> whole = model.Events(newYear, UtcYearStart(c.year + 1));
    // A span whose walk starts at that grid point (of a model that has not
    // walked the year).
    const double from = newYear + c.start + WalkSettlingMargin;
    ASSERT_EQ(WalkStartNear(from - newYear, 0, WalkSettlingMargin), c.start);
    ExpectSameEvents(YearModel(formulas, c.year, c.year).Events(from, from + 24),
                     EventsOfSpan(whole, from, from + 24), c.file);
    // The walk from the start itself, on the case's own hours (where the
    // last bits show that the model's axis, hundreds of thousands of hours
    // on, rounds away): a turning point `after` hours on is still not the
    // year's, and every one past the margin is.
    const CaseModel yearCase =
        CaseOverDays(testing::LoadShipped(c.file), DaysFromCivil(CivilDate{c.year, 1, 1}),
                     DaysFromCivil(CivilDate{c.year, 12, 31}), 0);
    ASSERT_EQ(yearCase.Origin(), newYear);  // the case's hour 0 is New Year
    const ConstituentTable& table = yearCase.Table();
    const Curve curve = [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); };
    std::vector<double> yearPoints;
    TurningPointSearch year(curve, 0, c.start + 200, c.start + 200 + WalkOverrun);
    while (const std::optional<CurvePoint> p = year.Next()) yearPoints.push_back(p->time);
    TurningPointSearch walk(curve, c.start, c.start + 150, c.start + 150 + WalkOverrun);
    bool differs = false;
    while (const std::optional<CurvePoint> p = walk.Next()) {
      const bool theYears = std::binary_search(yearPoints.begin(), yearPoints.end(), p->time);
      if (p->time >= c.start + c.after) differs = differs || !theYears;
      if (p->time >= c.start + WalkSettlingMargin) {
        EXPECT_TRUE(theYears) << c.file << " " << p->time;
      }
    }
    EXPECT_TRUE(differs) << c.file;
  }
}

// Every day of a year, from 00:00 UTC and from 05:00 UTC (a day west of
// Greenwich), by the agency's convention on its step grid: heights, a
// current and a subordinate station of each. Each day is asked of a model
// made for it (`make`), which has walked nothing before.
void ExpectEveryDayAsFromNewYear(const std::function<std::unique_ptr<TideModel>()>& make,
                                 const std::string& name) {
  const double newYear = UtcYearStart(2026);
  const std::vector<TideEvent> whole = make()->Events(newYear, UtcYearStart(2027));
  for (const double hour : {0.0, 5.0}) {
    for (double day = newYear + hour; day + 72 < UtcYearStart(2027); day += 24) {
      ExpectSameEvents(make()->Events(day, day + 24), EventsOfSpan(whole, day, day + 24),
                       name + " hour " + std::to_string(day));
    }
  }
}

std::unique_ptr<TideModel> AgencyYears(const char* name, CurveKind kind) {
  return std::make_unique<YearModel>(
      AgencyConvention(PublishedConstants(name), kind, 0.5, M1Argument::PerigeeInArgument), 2026,
      2026);
}

TEST(WalkStartNear, EveryDayOnTheStepGridHasTheEventsOfItsYearsWalkFromNewYear) {
  ExpectEveryDayAsFromNewYear([] { return AgencyYears("BOSTON", CurveKind::Heights); }, "BOSTON");
  ExpectEveryDayAsFromNewYear([] { return AgencyYears("PENSACOL", CurveKind::Heights); },
                              "PENSACOL");
  ExpectEveryDayAsFromNewYear([] { return AgencyYears("CHASHARB", CurveKind::Currents); },
                              "CHASHARB");
  ExpectEveryDayAsFromNewYear(
      [] {
        return std::make_unique<SubordinateModel>(
            AgencyYears("BOSTON", CurveKind::Heights),
            TideOffsets(-47, {ValueCorrection::Type::Ratio, 0.9}, 31,
                        {ValueCorrection::Type::Ratio, 1.1}));
      },
      "subordinate of BOSTON");
  ExpectEveryDayAsFromNewYear(
      [] {
        return std::make_unique<SubordinateModel>(AgencyYears("CHASHARB", CurveKind::Currents),
                                                  CurrentOffsets(-20, 35, 50, -15, 0.8, 1.2));
      },
      "subordinate of CHASHARB");
}

}  // namespace
}  // namespace tide
