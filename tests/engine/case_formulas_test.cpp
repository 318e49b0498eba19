// The command line's model of a station data file (YearModel by the dialog's
// formulas): each time with the case of its UTC year, whatever the span; every turning point of the
// dialog's case for the year and the close pairs its walk steps over; nothing lost or doubled at
// New Year.
#include "engine/case_formulas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calendar/civil_date.hpp"
#include "engine/case_model.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "engine/yearly_events.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

bool IsSlack(const TideEvent& e) {
  return e.kind == TideEventKind::SlackToEbb || e.kind == TideEventKind::SlackToFlood;
}

std::vector<TideEvent> TurningPoints(std::vector<TideEvent> events) {
  std::erase_if(events, IsSlack);
  return events;
}

double Hours(const CivilDate& date) {
  return static_cast<double>(DaysFromCivil(date)) * 24;
}

// A turning point the rate says is one: its sign a minute before and a minute
// after differ.
bool RateTurns(const TideModel& model, double t) {
  constexpr double Minute = 1.0 / 60;
  return (model.At(t - Minute).rate > 0) != (model.At(t + Minute).rate > 0);
}

const char* const Stations[] = {"BOSTON.TXT", "CHASHARB.TXT", "PENSACOL.TXT", "SEATTLE.TXT"};

// With no offset the UTC year is the file's calendar year, and its case is the
// dialog's case for 1 January to 31 December: each of its turning points is
// listed, to the bit, and the extras are pairs inside one walk step.
TEST(CaseFormulas, ListsASupersetOfTheDialogsTurningPointsForTheYear) {
  const int years[] = {1917, 1941, 1975, 2026, 2099};
  int pairs = 0;
  for (const char* name : Stations) {
    const StationData station = testing::LoadShipped(name);
    for (const int year : years) {
      const YearModel model(CaseFormulas(station, 0), year, year);
      const double from = Hours({year, 1, 1});
      const double to = Hours({year + 1, 1, 1});
      const std::vector<TideEvent> events = TurningPoints(model.Events(from, to));

      const CaseSpan span = MakeCaseSpan(UnixEpochDayNumber + from / 24,
                                         UnixEpochDayNumber + Hours({year, 12, 31}) / 24);
      const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
      TurningPointSearch dialog(
          [&table](HoursSinceStart t) { return EvaluatePrediction(table, t); }, 0, span.hourCount,
          span.hourCount + WalkOverrun);
      std::size_t i = 0;
      int extras = 0;
      std::optional<double> extraStart;
      while (const std::optional<CurvePoint> point = dialog.Next()) {
        for (; i < events.size() && events[i].time != from + point->time; ++i) {
          ASSERT_LT(events[i].time, from + point->time) << name << " " << year;
          EXPECT_TRUE(RateTurns(model, events[i].time)) << name << " at " << events[i].time;
          if (!extraStart) extraStart = events[i].time;
          EXPECT_LT(events[i].time - *extraStart, InitialSearchStep) << name;
          ++extras;
        }
        ASSERT_LT(i, events.size()) << name << " " << year << " lacks " << point->time;
        EXPECT_EQ(extras % 2, 0) << name << " before " << point->time;
        pairs += extras / 2;
        extras = 0;
        EXPECT_EQ(events[i].value, point->prediction.value) << name;
        extraStart.reset();
        ++i;
      }
      EXPECT_EQ(i, events.size()) << name << " " << year;
      for (std::size_t k = 1; k < events.size(); ++k) {
        ASSERT_NE(IsMaximum(events[k].kind), IsMaximum(events[k - 1].kind))
            << name << " " << year << " at " << events[k].time;
      }
    }
  }
  EXPECT_GT(pairs, 0);  // Charleston's 1941 at least
}

// The flood of 1941/09/30 at Charleston turns three times within 90 minutes:
// a maximum, a weaker minimum, a maximum.
TEST(CaseFormulas, ListsTheCloseMaximaOfAFlood) {
  const YearModel model(CaseFormulas(testing::LoadShipped("CHASHARB.TXT"), 0), 1941, 1941);
  const double day = Hours({1941, 9, 30});
  std::vector<TideEvent> noon;
  for (const TideEvent& e : TurningPoints(model.Events(day, day + 24)))
    if (e.time >= day + 12 && e.time < day + 15) noon.push_back(e);
  ASSERT_EQ(noon.size(), 3u);
  const TideEventKind kinds[] = {TideEventKind::MaxFlood, TideEventKind::MinFlood,
                                 TideEventKind::MaxFlood};
  const double minutes[] = {12 * 60 + 52, 13 * 60 + 17, 14 * 60 + 17};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(noon[k].kind, kinds[k]) << k;
    EXPECT_NEAR((noon[k].time - day) * 60, minutes[k], 1.0) << k;
    EXPECT_NEAR(noon[k].value, k == 2 ? 1.37 : 1.34, 0.005) << k;
    EXPECT_TRUE(RateTurns(model, noon[k].time)) << k;
  }
}

// A day's events are those of its year's case, in a one-day, a one-month and a
// ten-year span alike, for offsets west, none and east of UTC.
TEST(CaseFormulas, ADaysEventsDoNotDependOnTheSpan) {
  const int offsets[] = {-5 * 3600, 0, 10 * 3600};
  for (const char* name : {"BOSTON.TXT", "CHASHARB.TXT"}) {
    const StationData station = testing::LoadShipped(name);
    for (const int offset : offsets) {
      const YearModel model(CaseFormulas(station, offset), 2020, 2029);
      const double day = Hours({2026, 10, 17});
      const auto ofDay = [day](const std::vector<TideEvent>& events) {
        std::vector<TideEvent> kept;
        for (const TideEvent& e : events)
          if (e.time >= day && e.time < day + 24) kept.push_back(e);
        return kept;
      };
      const std::vector<TideEvent> one = ofDay(model.Events(day, day + 24));
      const std::vector<TideEvent> month =
          ofDay(model.Events(Hours({2026, 10, 1}), Hours({2026, 11, 1})));
      const std::vector<TideEvent> ten =
          ofDay(model.Events(Hours({2020, 1, 1}), Hours({2030, 1, 1})));
      ASSERT_GE(one.size(), 3u);
      for (const std::vector<TideEvent>* other : {&month, &ten}) {
        ASSERT_EQ(other->size(), one.size()) << name << " " << offset;
        for (std::size_t k = 0; k < one.size(); ++k) {
          EXPECT_EQ((*other)[k].time, one[k].time) << name << " " << offset;
          EXPECT_EQ((*other)[k].value, one[k].value) << name << " " << offset;
          EXPECT_EQ((*other)[k].kind, one[k].kind) << name << " " << offset;
        }
      }
    }
  }
}

// Across thirty New Years nothing is lost or listed twice: turning points
// alternate, none lies within a minute of another, a current has one slack
// between a flood and an ebb, and each New Year's neighbours are those of the
// two years' own spans.
TEST(CaseFormulas, JoinsTheYearsAtNewYear) {
  const int offsets[] = {-5 * 3600, 0, 10 * 3600};
  for (const char* name : {"BOSTON.TXT", "CHASHARB.TXT", "SEATTLE.TXT"}) {
    const StationData station = testing::LoadShipped(name);
    for (const int offset : offsets) {
      const YearModel model(CaseFormulas(station, offset), 2000, 2030);
      const std::vector<TideEvent> all = model.Events(Hours({2000, 1, 1}), Hours({2030, 1, 1}));
      // Asked of another model: a model keeps its latest years' walks.
      const YearModel nearModel(CaseFormulas(station, offset), 2000, 2030);
      std::optional<TideEvent> previous;
      bool slackSince = false;
      for (const TideEvent& e : all) {
        if (IsSlack(e)) {
          EXPECT_FALSE(slackSince) << name << " " << offset << " two slacks at " << e.time;
          slackSince = true;
          continue;
        }
        if (previous) {
          ASSERT_NE(IsMaximum(previous->kind), IsMaximum(e.kind))
              << name << " " << offset << " at " << e.time;
          EXPECT_GT(e.time - previous->time, 1.0 / 60) << name << " at " << e.time;
          if (model.IsCurrent() && (previous->value > 0) != (e.value > 0)) {
            EXPECT_TRUE(slackSince) << name << " " << offset << " no slack before " << e.time;
          }
        }
        previous = e;
        slackSince = false;
      }
      for (int year = 2001; year < 2030; ++year) {
        const double newYear = UtcYearStart(year);
        const std::vector<TideEvent> near =
            TurningPoints(nearModel.Events(newYear - 24, newYear + 24));
        std::vector<TideEvent> inAll;
        for (const TideEvent& e : TurningPoints(all))
          if (e.time >= newYear - 24 && e.time < newYear + 24) inAll.push_back(e);
        ASSERT_GE(near.size(), inAll.size()) << name << " " << year;
        for (std::size_t k = 0; k < inAll.size(); ++k) {
          EXPECT_EQ(near[k].time, inAll[k].time) << name << " " << offset << " " << year;
        }
      }
    }
  }
}

// New Years where the two years' cases disagree about a turning point within
// minutes of it: both put it on their own side (it would be listed twice) or
// each on the other's (it would be lost). Across each, kinds alternate and no
// two turning points lie within a minute of each other.
TEST(CaseFormulas, MendsATurningPointBothYearsOrNeitherClaim) {
  const struct {
    const char* station;
    int offsetHours;
    int year;
  } cases[] = {
      {"PENSACOL.TXT", 0, 2016},  {"SEATTLE.TXT", 0, 1966},   {"SEATTLE.TXT", 0, 2008},
      {"SEATTLE.TXT", 10, 1997},  {"PENSACOL.TXT", 10, 1934}, {"PENSACOL.TXT", -5, 1947},
      {"CHASHARB.TXT", 10, 1936}, {"CHASHARB.TXT", 10, 1969},
  };
  for (const auto& c : cases) {
    const YearModel model(CaseFormulas(testing::LoadShipped(c.station), c.offsetHours * 3600),
                          c.year - 1, c.year);
    const double newYear = UtcYearStart(c.year);
    const std::vector<TideEvent> points = TurningPoints(model.Events(newYear - 48, newYear + 48));
    ASSERT_GE(points.size(), 6u) << c.station << " " << c.year;
    for (std::size_t k = 1; k < points.size(); ++k) {
      EXPECT_NE(IsMaximum(points[k].kind), IsMaximum(points[k - 1].kind))
          << c.station << " " << c.offsetHours << " " << c.year << " at " << points[k].time;
      EXPECT_GT(points[k].time - points[k - 1].time, 1.0 / 60)
          << c.station << " " << c.offsetHours << " " << c.year;
    }
  }
}

// Each time is computed with its UTC year's case: the dialog's case for that
// year, on the station's standard time.
TEST(CaseFormulas, ComputesEachTimeWithItsUtcYearsCase) {
  const StationData station = testing::LoadShipped("BOSTON.TXT");
  const int offset = -5 * 3600;
  const YearModel model(CaseFormulas(station, offset), 2026, 2027);
  const double newYear = UtcYearStart(2027);
  for (const double t : {newYear - 0.5, newYear, newYear + 0.5, newYear + 5.5}) {
    const int year = t < newYear ? 2026 : 2027;
    const CaseModel own =
        CaseOverDays(station, DaysFromCivil({year, 1, 1}), DaysFromCivil({year, 12, 31}), offset);
    EXPECT_EQ(model.At(t).value, own.At(t).value) << t;
    EXPECT_EQ(model.ValueAt(t), own.At(t).value) << t;
    EXPECT_EQ(UtcYearOf(t), year) << t;
  }
  // A year it was not set up for is set up when asked.
  const double later = UtcYearStart(2040) + 100;
  const CaseModel own =
      CaseOverDays(station, DaysFromCivil({2040, 1, 1}), DaysFromCivil({2040, 12, 31}), offset);
  EXPECT_EQ(model.At(later).rate, own.At(later).rate);
  EXPECT_TRUE(model.Events(later, later).empty());
}

}  // namespace
}  // namespace tide
