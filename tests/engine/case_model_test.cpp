// The command line's case over days is the dialog's case: the same table, bit
// for bit the same values and turning points for the same dates, on an axis of
// hours since 1970-01-01 00:00 UTC.
#include "engine/case_model.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calendar/civil_date.hpp"
#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/engine_fixture.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

TEST(CaseOverDays, IsTheDialogsCaseForTheSameDates) {
  const struct {
    const char* station;
    CivilDate from, to;
    const char* fromText;
    const char* toText;
    int offsetSeconds;
  } cases[] = {
      {"BOSTON.TXT", {2026, 7, 1}, {2026, 7, 31}, "2026/07/01", "2026/07/31", -5 * 3600},
      {"CHASHARB.TXT", {2024, 2, 28}, {2024, 3, 1}, "2024/02/28", "2024/03/01", 0},
      {"SEATTLE.TXT", {1999, 12, 31}, {2000, 1, 1}, "1999/12/31", "2000/01/01", 19800},
  };
  for (const auto& c : cases) {
    const StationData station = testing::LoadShipped(c.station);
    const CaseModel mine =
        CaseOverDays(station, DaysFromCivil(c.from), DaysFromCivil(c.to), c.offsetSeconds);
    const CaseSpan span =
        MakeCaseSpan(ParseDate(c.fromText).dayNumber, ParseDate(c.toText).dayNumber);
    const double origin =
        static_cast<double>(DaysFromCivil(c.from) * SecondsPerDay - c.offsetSeconds) / 3600;
    EXPECT_EQ(mine.Origin(), origin) << c.fromText;
    EXPECT_EQ(mine.IsCurrent(), IsCurrentStation(station)) << c.station;

    const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
    for (double t = 0; t < span.hourCount; t += 0.75) {
      const Prediction a = mine.At(origin + t);
      const Prediction b = EvaluatePrediction(table, t);
      ASSERT_EQ(a.value, b.value) << t;
      ASSERT_EQ(a.rate, b.rate) << t;
      ASSERT_EQ(a.acceleration, b.acceleration) << t;
      ASSERT_EQ(mine.ValueAt(origin + t), b.value) << t;
    }

    // The dialog's listing: every point its search gives, the one past the
    // end included.
    const double hours = span.hourCount;
    TurningPointSearch theirs([&table](HoursSinceStart t) { return EvaluatePrediction(table, t); },
                              0, hours, hours + WalkOverrun);
    std::vector<TideEvent> ours = mine.Events(origin, origin + hours);
    std::erase_if(ours, [](const TideEvent& e) {
      return e.kind == TideEventKind::SlackToEbb || e.kind == TideEventKind::SlackToFlood;
    });
    std::size_t count = 0;
    while (const std::optional<CurvePoint> b = theirs.Next()) {
      ASSERT_LT(count, ours.size());
      EXPECT_NEAR(ours[count].time - origin, b->time, 1e-9);
      ASSERT_EQ(ours[count].value, b->prediction.value);
      ++count;
    }
    EXPECT_EQ(count, ours.size());
    EXPECT_GT(count, static_cast<std::size_t>(3 * (span.hourCount / 24))) << c.station;
    EXPECT_GE(ours.back().time, origin + hours) << c.station;
  }
}

// The dialog's case keeps its hours since the start as the model's axis: the
// events are the search's points to the bit, kinds alternating, and a current's
// slack water lies between the turning points around it.
TEST(CaseModel, OnTheDialogsAxisListsTheSearchsPointsToTheBit) {
  for (const char* name : {"BOSTON.TXT", "CHASHARB.TXT"}) {
    const StationData station = testing::LoadShipped(name);
    const CaseSpan span =
        MakeCaseSpan(ParseDate("2026/03/01").dayNumber, ParseDate("2026/03/10").dayNumber);
    const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
    const CaseModel model(table, 0);
    const double hours = span.hourCount;
    TurningPointSearch search([&table](HoursSinceStart t) { return EvaluatePrediction(table, t); },
                              0, hours, hours + WalkOverrun);
    // The walk's own events, without the close pairs that Events adds.
    CaseEventWalk walk(model, 0, hours,
                       CaseEventWalk::Listing{.slackWater = true, .closePairs = false});
    std::vector<TideEvent> events;
    while (const std::optional<TideEvent> e = walk.Next()) events.push_back(*e);
    std::optional<TideEvent> previous;
    bool slackSince = false;
    for (const TideEvent& e : events) {
      if (e.kind == TideEventKind::SlackToEbb || e.kind == TideEventKind::SlackToFlood) {
        EXPECT_TRUE(model.IsCurrent());
        EXPECT_NEAR(e.value, 0, 1e-4);
        slackSince = true;
        continue;
      }
      const std::optional<CurvePoint> point = search.Next();
      ASSERT_TRUE(point.has_value());
      ASSERT_EQ(e.time, point->time) << name;
      ASSERT_EQ(e.value, point->prediction.value) << name;
      if (previous) {
        EXPECT_NE(IsMaximum(previous->kind), IsMaximum(e.kind)) << name << " at " << e.time;
        // A current changes direction between a max flood and a max ebb.
        if (model.IsCurrent() && (previous->value > 0) != (e.value > 0)) {
          EXPECT_TRUE(slackSince) << name << " at " << e.time;
        }
      }
      previous = e;
      slackSince = false;
    }
    EXPECT_FALSE(search.Next().has_value());
    EXPECT_TRUE(model.Events(10, 10).empty());
  }
}

}  // namespace
}  // namespace tide
