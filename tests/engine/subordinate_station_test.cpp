#include "engine/subordinate_station.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace tide {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr ValueCorrection Ratio(double r) {
  return {ValueCorrection::Type::Ratio, r};
}
constexpr ValueCorrection Difference(double d) {
  return {ValueCorrection::Type::Difference, d};
}

// A reference tide of period 12 hours: 3 + 2 cos(pi t / 6), highs of 5 at 0, 12,
// 24, lows of 1 at 6, 18.
Prediction Tide(double t) {
  const double w = Pi / 6;
  return {3 + 2 * std::cos(w * t), -2 * w * std::sin(w * t), -2 * w * w * std::cos(w * t)};
}

const std::vector<TideEvent> TideEvents = {{0, 5, TideEventKind::High},
                                           {6, 1, TideEventKind::Low},
                                           {12, 5, TideEventKind::High},
                                           {18, 1, TideEventKind::Low},
                                           {24, 5, TideEventKind::High}};

// A reference current of period 12 hours: 2 sin(pi t / 6), slack before flood at
// 0 and 12, maximum flood 2 at 3 and 15, slack before ebb at 6, maximum ebb -2 at 9.
Prediction Current(double t) {
  const double w = Pi / 6;
  return {2 * std::sin(w * t), 2 * w * std::cos(w * t), -2 * w * w * std::sin(w * t)};
}

const std::vector<TideEvent> CurrentEvents = {
    {0, 0, TideEventKind::SlackToFlood},  {3, 2, TideEventKind::MaxFlood},
    {6, 0, TideEventKind::SlackToEbb},    {9, -2, TideEventKind::MaxEbb},
    {12, 0, TideEventKind::SlackToFlood}, {15, 2, TideEventKind::MaxFlood}};

struct Expected {
  double time;
  double value;
};

void ExpectEvents(const std::vector<TideEvent>& events, const std::vector<Expected>& expected) {
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t n = 0; n < events.size(); ++n) {
    EXPECT_NEAR(events[n].time, expected[n].time, 1E-12) << n;
    EXPECT_NEAR(events[n].value, expected[n].value, 1E-12) << n;
  }
}

// High water 30 minutes later at 0.9 of the reference's, low water 90 minutes
// later at 0.8.
TEST(SubordinateStation, ARatioCorrection) {
  const EventOffsets offsets = TideOffsets(30, Ratio(0.9), 90, Ratio(0.8));
  const SubordinateCurve curve(Tide, TideEvents, offsets);
  ExpectEvents(curve.Events(), {{0.5, 4.5}, {7.5, 0.8}, {12.5, 4.5}, {19.5, 0.8}, {24.5, 4.5}});
  // At 4.0, half way from 0.5 to 7.5: the reference at 3 (half way from 0 to 6)
  // is 3, the ratio half way from 0.9 to 0.8 is 0.85: 2.55. Time runs 6/7 as fast,
  // the ratio falls by 0.1 over 7 hours, and the reference's rate at 3 is -pi/3.
  const Prediction p = curve(4.0);
  EXPECT_NEAR(p.value, 2.55, 1E-12);
  EXPECT_NEAR(p.rate, -0.1 / 7 * 3 + 0.85 * (6.0 / 7) * (-Pi / 3), 1E-12);
  EXPECT_NEAR(p.acceleration, 2 * (-0.1 / 7) * (6.0 / 7) * (-Pi / 3), 1E-12);  // cos(pi/2) = 0
  // At 16.0, half way from 12.5 to 19.5: the reference at 15 again, 0.85 times 3.
  EXPECT_NEAR(curve(16.0).value, 2.55, 1E-12);
  // A quarter of the way from 7.5 to 12.5 (at 8.75): the reference at 7.5 is
  // 3 + 2 cos(1.25 pi) = 3 - sqrt 2, the ratio 0.8 + 0.25 * 0.1 = 0.825.
  EXPECT_NEAR(curve(8.75).value, 0.825 * (3 - std::sqrt(2.0)), 1E-12);
}

// High water on time and 0.5 ft higher, low water an hour earlier and 0.2 ft lower.
TEST(SubordinateStation, ADifferenceCorrection) {
  const EventOffsets offsets = TideOffsets(0, Difference(0.5), -60, Difference(-0.2));
  const SubordinateCurve curve(Tide, TideEvents, offsets);
  ExpectEvents(curve.Events(), {{0, 5.5}, {5, 0.8}, {12, 5.5}, {17, 0.8}, {24, 5.5}});
  // Half way from 0 to 5 (2.5): reference 3 at 3, difference 0.15 half way: 3.15.
  EXPECT_NEAR(curve(2.5).value, 3.15, 1E-12);
  // Half way from 5 to 12 (8.5): reference at 9 is 3, difference 0.15 again.
  EXPECT_NEAR(curve(8.5).value, 3.15, 1E-12);
  // One fifth of the way from 0 to 5 (1.0): reference at 1.2, 3 + 2 cos(0.2 pi),
  // difference 0.5 - 0.2 * 0.7 = 0.36.
  EXPECT_NEAR(curve(1.0).value, 3 + 2 * std::cos(0.2 * Pi) + 0.36, 1E-12);
  // The rate there: the reference's (-2 pi/6 sin(0.2 pi)) times 6/5, plus the
  // difference's -0.7 over 5 hours.
  EXPECT_NEAR(curve(1.0).rate, -2 * Pi / 6 * std::sin(0.2 * Pi) * 1.2 - 0.7 / 5, 1E-12);
}

// Slack before flood an hour later, maximum flood 30 minutes later, slack before
// ebb 30 minutes earlier, maximum ebb 45 minutes later; flood at 0.5, ebb at 0.8.
TEST(SubordinateStation, ACurrentWithFourTimeDifferences) {
  const EventOffsets offsets = CurrentOffsets(60, 30, -30, 45, 0.5, 0.8);
  const SubordinateCurve curve(Current, CurrentEvents, offsets);
  ExpectEvents(curve.Events(), {{1, 0}, {3.5, 1}, {5.5, 0}, {9.75, -1.6}, {13, 0}, {15.5, 1}});
  // Half way from slack (1) to flood (3.5): the reference at 1.5, 2 sin(pi/4),
  // at the flood ratio all the way.
  EXPECT_NEAR(curve(2.25).value, 0.5 * std::sqrt(2.0), 1E-12);
  // Half way from flood (3.5) to slack (5.5): the reference at 4.5.
  EXPECT_NEAR(curve(4.5).value, 0.5 * std::sqrt(2.0), 1E-12);
  // Half way from slack (5.5) to ebb (9.75): the reference at 7.5, -sqrt 2, at 0.8.
  EXPECT_NEAR(curve(7.625).value, -0.8 * std::sqrt(2.0), 1E-12);
  // A quarter of the way from ebb (9.75) to slack (13): the reference at 9.75.
  EXPECT_NEAR(curve(9.75 + 0.8125).value, 0.8 * Current(9.75).value, 1E-12);
  EXPECT_NEAR(curve(13).value, 0, 1E-12);
  // The rate within the flood: the reference's times 1.5 / 2.5 times 0.5.
  EXPECT_NEAR(curve(2.25).rate, 0.5 * (3.0 / 2.5) * Current(1.5).rate, 1E-12);
}

// A weak minimum is the published minimum before the flow that goes on: a
// minimum flood moves by the minimum before flood's time difference, a minimum
// ebb by the minimum before ebb's, each at the ratio of its own flow.
TEST(SubordinateStation, MinimaTakeTheTimeDifferencesOfTheMinimumBeforeTheirFlow) {
  const EventOffsets offsets = CurrentOffsets(60, 30, -30, 45, 0.5, 0.8);
  const std::vector<TideEvent> reference = {{1, 1.2, TideEventKind::MinFlood},
                                            {5, -1.0, TideEventKind::MinEbb}};
  ExpectEvents(SubordinateEvents(reference, offsets), {{2, 0.6}, {4.5, -0.8}});
  EXPECT_EQ(&OffsetOf(offsets, TideEventKind::MinFlood), &offsets.slackBeforeFlood);
  EXPECT_EQ(&OffsetOf(offsets, TideEventKind::MinEbb), &offsets.slackBeforeEbb);
  EXPECT_EQ(&OffsetOf(offsets, TideEventKind::MaxFlood), &offsets.maxFlood);
  EXPECT_EQ(&OffsetOf(offsets, TideEventKind::MaxEbb), &offsets.maxEbb);
}

// A mixed tide (two constituents) with unequal offsets: the curve meets every
// corrected event and has no step at any of them.
Prediction Mixed(double t) {
  const double w1 = 28.984 * Pi / 180, w2 = 15.041 * Pi / 180;
  return {2 + 1.5 * std::cos(w1 * t) + 0.8 * std::cos(w2 * t + 1),
          -1.5 * w1 * std::sin(w1 * t) - 0.8 * w2 * std::sin(w2 * t + 1),
          -1.5 * w1 * w1 * std::cos(w1 * t) - 0.8 * w2 * w2 * std::cos(w2 * t + 1)};
}

std::vector<TideEvent> MixedEvents() {
  std::vector<TideEvent> events;
  TurningPointSearch search(Mixed, 0, 200, 224);
  while (const std::optional<CurvePoint> point = search.Next())
    events.push_back(
        {point->time, point->prediction.value,
         point->prediction.acceleration < 0 ? TideEventKind::High : TideEventKind::Low});
  return events;
}

TEST(SubordinateStation, TheCurvePassesThroughEveryEventAndIsContinuous) {
  const std::vector<TideEvent> reference = MixedEvents();
  ASSERT_GT(reference.size(), 10u);
  for (const EventOffsets& offsets : {TideOffsets(25, Ratio(1.1), -40, Ratio(0.7)),
                                      TideOffsets(-12, Difference(0.3), 70, Difference(-0.4))}) {
    const SubordinateCurve curve(Mixed, reference, offsets);
    for (const TideEvent& e : curve.Events()) {
      EXPECT_NEAR(curve(e.time).value, e.value, 1E-12) << e.time;
      if (e.time == curve.First() || e.time == curve.Last()) continue;
      const double before = curve(e.time - 1E-7).value;
      const double after = curve(e.time + 1E-7).value;
      // 1E-7 hours either side the curve has moved by its rate there (a few
      // tenths of a foot an hour, from the changing correction) times that.
      EXPECT_NEAR(before, e.value, 1E-7) << e.time;
      EXPECT_NEAR(after, e.value, 1E-7) << e.time;
    }
    // The rate agrees with the curve's own slope inside the intervals.
    for (double t = curve.First() + 0.3; t < curve.Last() - 0.3; t += 2.9) {
      const double slope = (curve(t + 1E-5).value - curve(t - 1E-5).value) / 2E-5;
      EXPECT_NEAR(curve(t).rate, slope, 1E-5) << t;
      const double bend = (curve(t + 1E-5).rate - curve(t - 1E-5).rate) / 2E-5;
      EXPECT_NEAR(curve(t).acceleration, bend, 1E-5) << t;
    }
  }
}

// Equal time differences and the same ratio: the reference shifted and scaled,
// to the last bit.
TEST(SubordinateStation, EqualOffsetsGiveTheShiftedScaledReferenceExactly) {
  const std::vector<TideEvent> reference = MixedEvents();
  const SubordinateCurve curve(Mixed, reference, TideOffsets(42, Ratio(0.87), 42, Ratio(0.87)));
  for (double t = curve.First(); t <= curve.Last(); t += 0.173) {
    const Prediction expected = Mixed(t - 42 / 60.0);
    const Prediction p = curve(t);
    EXPECT_EQ(p.value, 0.87 * expected.value) << t;
    EXPECT_EQ(p.rate, 0.87 * expected.rate) << t;
    EXPECT_EQ(p.acceleration, 0.87 * expected.acceleration) << t;
  }
}

TEST(SubordinateStation, TimesOutsideTheEventsAreRefused) {
  const SubordinateCurve curve(Tide, TideEvents, TideOffsets(30, Ratio(1), 30, Ratio(1)));
  EXPECT_EQ(curve.First(), 0.5);
  EXPECT_EQ(curve.Last(), 24.5);
  EXPECT_NO_THROW(curve(0.5));
  EXPECT_NO_THROW(curve(24.5));
  EXPECT_THROW(curve(0.49), std::out_of_range);
  EXPECT_THROW(curve(24.51), std::out_of_range);
  EXPECT_THROW(curve(std::nan("")), std::out_of_range);
}

TEST(SubordinateStation, TheLargestTimeDifferenceEitherWay) {
  EXPECT_EQ(LargestTimeDifferenceHours(TideOffsets(30, Ratio(1), -90, Ratio(1))), 1.5);
  EXPECT_EQ(LargestTimeDifferenceHours(CurrentOffsets(60, 30, -30, 45, 0.5, 0.8)), 1.0);
  EXPECT_EQ(LargestTimeDifferenceHours(CurrentOffsets(6, -132, 30, 45, 0.5, 0.8)), 2.2);
}

TEST(SubordinateStation, EventsThatChangePlacesOrTooFewAreRefused) {
  // Low water 7 hours later than high water's difference: the low of 6 passes the high of 12.
  EXPECT_THROW(SubordinateCurve(Tide, TideEvents, TideOffsets(0, Ratio(1), 420, Ratio(1))),
               std::invalid_argument);
  EXPECT_THROW(SubordinateCurve(Tide, {TideEvents[0]}, TideOffsets(0, Ratio(1), 0, Ratio(1))),
               std::invalid_argument);
  const std::vector<TideEvent> unordered = {TideEvents[1], TideEvents[0]};
  EXPECT_THROW(SubordinateCurve(Tide, unordered, TideOffsets(0, Ratio(1), 0, Ratio(1))),
               std::invalid_argument);
}

}  // namespace
}  // namespace tide
