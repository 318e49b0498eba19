// The command line's case is the dialog's case: the same span, the same table,
// bit for bit the same values and turning points for the same dates.
#include "cli/prediction_case.hpp"

#include <gtest/gtest.h>

#include "calendar/parse_date.hpp"
#include "engine/case_table.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

// A refused file marks the test as failed, but the station is still returned because EXPECT does
// not stop the run.
StationData Load(const char* name) {
  StationData station;
  EXPECT_FALSE(LoadStationData(std::string(TIDE_STATIONS_DIR "/") + name, station).refused);
  return station;
}

// The spans cover a full month, a leap day and a turn of the year.
TEST(PredictionCase, IsTheDialogsCaseForTheSameDates) {
  const struct {
    const char* station;
    CivilDate from, to;
    const char* fromText;
    const char* toText;
  } cases[] = {
      {"BOSTON.TXT", {2026, 7, 1}, {2026, 7, 31}, "2026/07/01", "2026/07/31"},
      {"CHASHARB.TXT", {2024, 2, 28}, {2024, 3, 1}, "2024/02/28", "2024/03/01"},
      {"SEATTLE.TXT", {1999, 12, 31}, {2000, 1, 1}, "1999/12/31", "2000/01/01"},
  };
  for (const auto& c : cases) {
    const StationData station = Load(c.station);
    const PredictionCase mine(station, DaysFromCivil(c.from), DaysFromCivil(c.to));
    const CaseSpan span =
        MakeCaseSpan(ParseDate(c.fromText).dayNumber, ParseDate(c.toText).dayNumber);
    EXPECT_EQ(mine.Span().startDay, span.startDay) << c.fromText;
    EXPECT_EQ(mine.Span().stopDay, span.stopDay) << c.fromText;
    EXPECT_EQ(mine.Span().middleDay, span.middleDay) << c.fromText;
    EXPECT_EQ(mine.Span().hourCount, span.hourCount) << c.fromText;
    // Start is in seconds, while the times passed to At are hours counted from it.
    EXPECT_EQ(mine.Start(), DaysFromCivil(c.from) * SecondsPerDay);

    const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
    // 0.75 is exact in binary, so t gathers no rounding error over the steps.
    for (double t = 0; t < span.hourCount; t += 0.75) {
      const Prediction a = mine.At(t);
      const Prediction b = EvaluatePrediction(table, t);
      // Exact equality on doubles, with no tolerance: even a changed order of floating-point
      // operations could fail here.
      ASSERT_EQ(a.height, b.height) << t;
      ASSERT_EQ(a.rate, b.rate) << t;
      ASSERT_EQ(a.acceleration, b.acceleration) << t;
    }

    const double hours = span.hourCount;
    // The lambda holds table by reference, so table must outlive the search. TurningPoints has to
    // use the same range and overrun for the two walks to stay in step.
    TurningPointSearch theirs([&table](HoursSinceStart t) { return EvaluatePrediction(table, t); },
                              0, hours, hours + WalkOverrun);
    TurningPointSearch ours = mine.TurningPoints(hours);
    int count = 0;
    for (;;) {
      // Both searches advance once per round, and their ends are compared before either point is
      // read, so one list running longer fails at once.
      const std::optional<CurvePoint> a = ours.Next();
      const std::optional<CurvePoint> b = theirs.Next();
      ASSERT_EQ(a.has_value(), b.has_value());
      if (!a) break;
      ASSERT_EQ(a->time, b->time);
      ASSERT_EQ(a->prediction.height, b->prediction.height);
      ++count;
    }
    // Two empty walks would also agree, so more than three points a day are required: a span of
    // 744 hours needs over 93.
    EXPECT_GT(count, 3 * (span.hourCount / 24)) << c.station;
  }
}

}  // namespace
}  // namespace tide
