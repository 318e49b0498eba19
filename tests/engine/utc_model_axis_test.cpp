// The edge between instants and the command line's model axis.
#include "engine/utc_model_axis.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tide {
namespace {

// Events at fixed hours of the axis, to see which span EventsAt asks for.
class FixedEvents final : public TideModel {
 public:
  bool IsCurrent() const override { return false; }
  Prediction At(double t) const override { return {t, 1, 0}; }
  // The upper bound is recorded but not applied: a span of 15 to 30 still returns the event at
  // hour 492000.12, which shows whether EventsAt trims the model's list itself.
  std::vector<Event> Events(double from, double to) const override {
    asked = {from, to};
    std::vector<Event> events;
    for (const double t : {10.25, 20.5, 492000.123456789}) {
      if (t >= from) events.push_back({t, t / 2, t < 20 ? EventKind::High : EventKind::Low});
    }
    return events;
  }
  // Mutable because Events is const; each call replaces the span of the one before.
  mutable std::vector<double> asked;
};

TEST(ModelHours, IsTheInstantsHoursSince1970BitForBitBothWays) {
  for (const double h : {0.0, 492000.123456789, -17000000.0 / 3, 7.0e7 + 1.0 / 7}) {
    EXPECT_EQ(ModelHours(InstantOf(h)), h);
  }
  // A round trip alone would also pass with a wrong unit or epoch, so this pins both: 7200 seconds
  // after 1970 is hour 2.
  EXPECT_EQ(ModelHours(UtcInstant(UtcSecond(std::chrono::seconds(7200)))), 2.0);
}

TEST(EventsAt, GivesTheModelsEventsOverTheSpanAtTheirInstants) {
  const FixedEvents model;
  const std::vector<UtcEvent> events = EventsAt(model, InstantOf(15), InstantOf(30));
  EXPECT_EQ(model.asked, (std::vector<double>{15, 30}));
  // The event at 10.25 falls before 15 and is dropped by the model; 20.5 and 492000.12 remain.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(ModelHours(events[0].time), 20.5);
  EXPECT_EQ(events[0].value, 10.25);
  EXPECT_EQ(events[0].kind, TideEventKind::Low);
  EXPECT_EQ(ModelHours(events[1].time), 492000.123456789);
}

}  // namespace
}  // namespace tide
