// A walk started a settling margin before a span (WalkStartNear) finds, to the
// bit, the events of the walk from New Year: on days drawn at random over ten
// years, for every shipped station by the dialog's formulas and by the
// agency's convention over its published constants.
#include "engine/walk_start.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/agency_convention.hpp"
#include "engine/case_formulas.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/span_events.hpp"
#include "engine/turning_point.hpp"
#include "engine/yearly_events.hpp"

namespace tide {
namespace {

TEST(WalkStartNear, StartsAtHourZeroWithinTheMarginAndOnItsStepGridBeyond) {
  const struct {
    double from;
    double start;
  } cases[] = {
      {-30, -30},  // before hour 0: from itself
      {0, 0},
      {WalkSettlingMargin, 0},                // the margin's end: still hour 0
      {WalkSettlingMargin + 1, 0},            // 1 hour past it: grid point 0
      {WalkSettlingMargin + 1.5, 1.5},        // on the grid
      {WalkSettlingMargin + 1000.7, 1000.5},  // 667 steps
  };
  for (const auto& c : cases) EXPECT_EQ(WalkStartNear(c.from, 0), c.start) << c.from;
  // A walk that starts before hour 0 (New Year west of the case's day) keeps
  // its own grid.
  EXPECT_EQ(WalkStartNear(-3, -5), -5);
  EXPECT_EQ(WalkStartNear(WalkSettlingMargin + 10, -5), 10);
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
  for (std::size_t k = 0; k < got.size(); ++k)
    printf("%s %d %.17g %.17g %.17g %.17g\n", where.c_str(), (int)k, got[k].time, want[k].time,
           got[k].value, want[k].value);
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].time, want[k].time) << where << " #" << k;
    EXPECT_EQ(got[k].value, want[k].value) << where << " #" << k;
    EXPECT_EQ(got[k].kind, want[k].kind) << where << " #" << k;
  }
}

// Each year is listed once from its New Year (a walk from hour 0); each day
// drawn in it is then asked for alone, of another model of the same station
// (a model keeps its years' walks, and would answer from the year's).
void ExpectDaysAsFromNewYear(const TideModel& model, const TideModel& days, const std::string& name,
                             unsigned seed) {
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
      ExpectSameEvents(days.Events(day, day + 24), want,
                       name + " " + std::to_string(year) + " hour " + std::to_string(day));
    }
  }
}

// Spans that begin in the last days of a year and go on into the next are
// joined at New Year on the same points as the two years' listings from their
// New Years (asked of another model of the same station).
void ExpectSpansOverNewYearAsFromNewYear(const TideModel& model, const TideModel& spans,
                                         const std::string& name) {
  const double newYear = UtcYearStart(2027);
  const std::vector<TideEvent> whole = model.Events(UtcYearStart(2026), newYear + 240);
  for (double from = newYear - 100; from < newYear; from += 7.25) {
    ExpectSameEvents(spans.Events(from, newYear + 48), EventsOfSpan(whole, from, newYear + 48),
                     name + " from hour " + std::to_string(from));
  }
}

TEST(WalkStartNear, ASpanOverNewYearIsJoinedAsTheYearsFromTheirNewYears) {
  for (const int offset : {-5 * 3600, 0, 10 * 3600}) {
    for (const char* file : {"BOSTON.TXT", "CHASHARB.TXT"}) {
      const CaseFormulas formulas(testing::LoadShipped(file), offset);
      const YearModel model(formulas, 2026, 2027);
      const YearModel spans(formulas, 2026, 2027);
      ExpectSpansOverNewYearAsFromNewYear(model, spans,
                                          std::string(file) + " " + std::to_string(offset));
    }
  }
  const AgencyConvention boston(PublishedConstants("BOSTON"), CurveKind::Heights, 0.5,
                                M1Argument::PerigeeInArgument);
  const YearModel model(boston, 2026, 2027);
  const YearModel spans(boston, 2026, 2027);
  ExpectSpansOverNewYearAsFromNewYear(model, spans, "BOSTON");
}

TEST(WalkStartNear, ADayHasTheEventsOfItsYearsWalkFromNewYear) {
  const int offsets[] = {-5 * 3600, 0, 10 * 3600};
  unsigned seed = 1;
  for (const char* file : {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"}) {
    const StationData station = testing::LoadShipped(file);
    for (const int offset : offsets) {
      const YearModel model(CaseFormulas(station, offset), 2020, 2029);
      const YearModel days(CaseFormulas(station, offset), 2020, 2029);
      ExpectDaysAsFromNewYear(model, days, std::string(file) + " " + std::to_string(offset),
                              seed++);
    }
  }
  for (const char* name : {"BOSTON", "CHASHARB", "PENSACOL", "SEATTLE"}) {
    const bool current = std::string(name) == "CHASHARB";
    const AgencyConvention convention(PublishedConstants(name),
                                      current ? CurveKind::Currents : CurveKind::Heights, 0.5,
                                      M1Argument::PerigeeInArgument);
    const YearModel model(convention, 2020, 2029);
    const YearModel days(convention, 2020, 2029);
    ExpectDaysAsFromNewYear(model, days, name, seed++);
  }
}

}  // namespace
}  // namespace tide
