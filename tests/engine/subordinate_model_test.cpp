#include "engine/subordinate_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace tide {
namespace {

constexpr double Pi = std::numbers::pi;

// A reference of period 12 hours: 3 + 2 cos(pi t / 6), highs of 5 at 0, 12, ...,
// lows of 1 at 6, 18, ...; or the current 2 sin(pi t / 6), slack before flood at
// 0, 12, ..., max flood at 3, slack before ebb at 6, max ebb at 9.
class CosineReference : public TideModel {
 public:
  explicit CosineReference(bool current) : current_(current) {}
  bool IsCurrent() const override { return current_; }
  Prediction At(double t) const override {
    const double w = Pi / 6;
    if (current_) return {2 * std::sin(w * t), 2 * w * std::cos(w * t), 0};
    return {3 + 2 * std::cos(w * t), -2 * w * std::sin(w * t), -2 * w * w * std::cos(w * t)};
  }
  std::vector<TideEvent> Events(double from, double to) const override {
    std::vector<TideEvent> events;
    const double step = current_ ? 3 : 6;
    for (double t = std::ceil(from / step) * step;; t += step) {
      const TideEvent e{t, At(t).value, KindAt(t)};
      events.push_back(e);
      if (t >= to && e.kind != TideEventKind::SlackToFlood && e.kind != TideEventKind::SlackToEbb)
        break;
    }
    return events;
  }

 private:
  TideEventKind KindAt(double t) const {
    const auto n = static_cast<long>(std::lround(t / (current_ ? 3 : 6)));
    const long k = ((n % 4) + 4) % 4;
    if (!current_) return k % 2 == 0 ? TideEventKind::High : TideEventKind::Low;
    constexpr TideEventKind Kinds[] = {TideEventKind::SlackToFlood, TideEventKind::MaxFlood,
                                       TideEventKind::SlackToEbb, TideEventKind::MaxEbb};
    return Kinds[k];
  }
  bool current_;
};

constexpr ValueCorrection Ratio(double r) {
  return {ValueCorrection::Type::Ratio, r};
}
constexpr ValueCorrection Difference(double d) {
  return {ValueCorrection::Type::Difference, d};
}

SubordinateModel Tide(const EventOffsets& offsets) {
  return SubordinateModel(std::make_unique<CosineReference>(false), offsets);
}

// Worked by hand: highs 30 minutes later at 0.9 of 5, lows 90 minutes later at
// 0.8 of 1; the span [20, 40) holds the low of 18 (at 19.5, before it: not
// listed), the high of 24 at 24.5, the low of 30 at 31.5, the high of 36 at
// 36.5, and then the first turning point after it, the low of 42 at 43.5.
TEST(SubordinateModel, ListsTheMovedEventsOfTheSpanAndTheTurningPointAfterIt) {
  const SubordinateModel model = Tide(TideOffsets(30, Ratio(0.9), 90, Ratio(0.8)));
  const std::vector<TideEvent> events = model.Events(20, 40);
  const std::vector<TideEvent> expected = {{24.5, 4.5, TideEventKind::High},
                                           {31.5, 0.8, TideEventKind::Low},
                                           {36.5, 4.5, TideEventKind::High},
                                           {43.5, 0.8, TideEventKind::Low}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t n = 0; n < events.size(); ++n) {
    EXPECT_NEAR(events[n].time, expected[n].time, 1E-12) << n;
    EXPECT_NEAR(events[n].value, expected[n].value, 1E-12) << n;
    EXPECT_EQ(events[n].kind, expected[n].kind) << n;
  }
  // An event moved into the span from before it: the low of 18 at 19.5.
  EXPECT_NEAR(model.Events(19, 20).front().time, 19.5, 1E-12);
  EXPECT_TRUE(model.Events(40, 40).empty());
}

TEST(SubordinateModel, ValuesPassThroughEveryEventAcrossNewYear) {
  const SubordinateModel model = Tide(TideOffsets(30, Difference(0.5), -60, Difference(-0.2)));
  // 2027-01-01 00:00 UTC is hour 499,320 since 1970, a multiple of 6: a high.
  const double newYear = 499320;
  for (const TideEvent& e : model.Events(newYear - 30, newYear + 30)) {
    EXPECT_NEAR(model.At(e.time).value, e.value, 1E-9) << e.time;
    EXPECT_NEAR(model.At(e.time - 1E-6).value, model.At(e.time + 1E-6).value, 1E-5) << e.time;
  }
  // Between the low of -6 (at -7, 0.8) and the high of 0 (at 0.5, 5.5), a
  // quarter of the way: reference time -4.5, value 3 + 2 cos(-0.75 pi) =
  // 1.5858, correction -0.2 + 0.25 * 0.7 = -0.025.
  const double t = newYear - 7 + 0.25 * 7.5;
  EXPECT_NEAR(model.At(t).value, 3 + 2 * std::cos(-0.75 * Pi) - 0.025, 1E-9);
}

TEST(SubordinateModel, ACurrentTakesEachKindsTimeDifferenceAndRatio) {
  const SubordinateModel model(std::make_unique<CosineReference>(true),
                               CurrentOffsets(60, 30, -30, 45, 0.5, 0.8));
  const std::vector<TideEvent> events = model.Events(12, 24);
  // Slack before flood of 12 at 13, max flood of 15 at 15.5 (1.0), slack
  // before ebb of 18 at 17.5, max ebb of 21 at 21.75 (-1.6), then the max
  // flood of 27 at 27.5 with the slack of 24 at 25 before it.
  const std::vector<TideEvent> expected = {
      {13, 0, TideEventKind::SlackToFlood}, {15.5, 1.0, TideEventKind::MaxFlood},
      {17.5, 0, TideEventKind::SlackToEbb}, {21.75, -1.6, TideEventKind::MaxEbb},
      {25, 0, TideEventKind::SlackToFlood}, {27.5, 1.0, TideEventKind::MaxFlood}};
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t n = 0; n < events.size(); ++n) {
    EXPECT_NEAR(events[n].time, expected[n].time, 1E-12) << n;
    EXPECT_NEAR(events[n].value, expected[n].value, 1E-12) << n;
    EXPECT_EQ(events[n].kind, expected[n].kind) << n;
    EXPECT_NEAR(model.At(events[n].time).value, expected[n].value, 1E-9) << n;
  }
  EXPECT_TRUE(model.IsCurrent());
}

// What crosses when moved is dropped: a slack water alone, or both turning
// points of a close pair.
TEST(KeepOrderWhenMoved, DropsWhatWouldChangePlaces) {
  using K = TideEventKind;
  const EventOffsets tide = TideOffsets(60, Ratio(1), 0, Ratio(1));
  const std::vector<TideEvent> pair = {
      {0, 1, K::Low}, {6, 3, K::High}, {6.5, 2.9, K::Low}, {7, 3.1, K::High}, {13, 1, K::Low}};
  // The high of 6 moves to 7, past the low of 6.5: that high and low go.
  const std::vector<TideEvent> kept = KeepOrderWhenMoved(pair, tide);
  ASSERT_EQ(kept.size(), 3U);
  EXPECT_EQ(kept[0].time, 0);
  EXPECT_EQ(kept[1].time, 7);
  EXPECT_EQ(kept[2].time, 13);

  const EventOffsets current = CurrentOffsets(120, 0, 0, 0, 1, 1);
  const std::vector<TideEvent> slack = {
      {0, -2, K::MaxEbb}, {3, 0, K::SlackToFlood}, {4, 2, K::MaxFlood}, {7, 0, K::SlackToEbb}};
  const std::vector<TideEvent> withoutSlack = KeepOrderWhenMoved(slack, current);
  ASSERT_EQ(withoutSlack.size(), 3U);
  EXPECT_EQ(withoutSlack[1].kind, K::MaxFlood);
  EXPECT_EQ(KeepOrderWhenMoved(pair, TideOffsets(20, Ratio(1), 0, Ratio(1))).size(), 5U);
}

}  // namespace
}  // namespace tide
