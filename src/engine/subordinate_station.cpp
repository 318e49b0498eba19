/*
 * Moves and corrects reference events by the offset of their kind, and maps the reference curve
 * onto the intervals between the moved events. The constructor checks the order and stores a shift
 * and a linear correction per event, in vectors sharing one index. Evaluating a time finds its
 * interval, turns it into a reference time, and applies the blended corrections of both ends to
 * the reference's value and derivatives.
 */
#include "engine/subordinate_station.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace tide {

namespace {

double ShiftHours(const EventOffset& offset) {
  return offset.minutes / 60.0;
}

}  // namespace

const EventOffset& OffsetOf(const EventOffsets& offsets, TideEventKind kind) {
  switch (kind) {
    case TideEventKind::High:
      return offsets.high;
    case TideEventKind::Low:
      return offsets.low;
    case TideEventKind::MaxFlood:
      return offsets.maxFlood;
    case TideEventKind::MaxEbb:
      return offsets.maxEbb;
    case TideEventKind::SlackToFlood:
    case TideEventKind::MinFlood:
      return offsets.slackBeforeFlood;
    case TideEventKind::SlackToEbb:
    case TideEventKind::MinEbb:
      return offsets.slackBeforeEbb;
  }
  return offsets.high;
}

double CorrectValue(const ValueCorrection& correction, double value) {
  return correction.type == ValueCorrection::Type::Ratio ? correction.amount * value
                                                         : value + correction.amount;
}

double LargestTimeDifferenceHours(const EventOffsets& offsets) {
  double largest = 0;
  for (const EventOffset* o : {&offsets.high, &offsets.low, &offsets.slackBeforeFlood,
                               &offsets.maxFlood, &offsets.slackBeforeEbb, &offsets.maxEbb})
    largest = std::max(largest, std::fabs(ShiftHours(*o)));
  return largest;
}

std::vector<TideEvent> SubordinateEvents(std::span<const TideEvent> reference,
                                         const EventOffsets& offsets) {
  std::vector<TideEvent> events;
  events.reserve(reference.size());
  for (const TideEvent& e : reference) {
    const EventOffset& offset = OffsetOf(offsets, e.kind);
    events.push_back(
        {e.time + ShiftHours(offset), CorrectValue(offset.correction, e.value), e.kind});
  }
  return events;
}

// events_ is computed from the member, since the parameter has been moved from by then, so
// referenceEvents_ must stay declared before events_.
SubordinateCurve::SubordinateCurve(Curve reference, std::vector<TideEvent> referenceEvents,
                                   const EventOffsets& offsets)
    : reference_(std::move(reference)),
      referenceEvents_(std::move(referenceEvents)),
      events_(SubordinateEvents(referenceEvents_, offsets)) {
  if (referenceEvents_.size() < 2)
    throw std::invalid_argument("A SUBORDINATE CURVE NEEDS TWO EVENTS OR MORE");
  // Strict order keeps every interval longer than zero, which the divisions by span rely on; the
  // negated comparisons also reject NaN times.
  for (std::size_t i = 1; i < events_.size(); ++i)
    if (!(referenceEvents_[i - 1].time < referenceEvents_[i].time) ||
        !(events_[i - 1].time < events_[i].time))
      throw std::invalid_argument("SUBORDINATE EVENTS OUT OF ORDER");
  for (const TideEvent& e : referenceEvents_) {
    const EventOffset& offset = OffsetOf(offsets, e.kind);
    shifts_.push_back(ShiftHours(offset));
    const bool ratio = offset.correction.type == ValueCorrection::Type::Ratio;
    // Both correction types become a * value + b, so unlike ends can be blended: a ratio of 0.8 is
    // {0.8, 0}, a difference of 0.5 is {1, 0.5}.
    corrections_.push_back(ratio ? Linear{offset.correction.amount, 0}
                                 : Linear{1, offset.correction.amount});
    slack_.push_back(IsSlack(e.kind));
  }
}

double SubordinateCurve::First() const {
  return events_.front().time;
}

double SubordinateCurve::Last() const {
  return events_.back().time;
}

SubordinateCurve::Linear SubordinateCurve::EndCorrection(std::size_t i, std::size_t other) const {
  // Two adjacent slacks each keep their own correction. From slack to a maximum flood with ratio
  // 0.8, both ends give 0.8, so the whole interval is scaled evenly.
  return slack_[i] && !slack_[other] ? corrections_[other] : corrections_[i];
}

Prediction SubordinateCurve::operator()(double t) const {
  if (!(t >= First() && t <= Last()))
    throw std::out_of_range("TIME OUTSIDE THE SUBORDINATE STATION'S EVENTS");
  // The interval [events_[i], events_[i + 1]) holding t; the last event closes the last one.
  const auto after = std::upper_bound(events_.begin(), events_.end(), t,
                                      [](double x, const TideEvent& e) { return x < e.time; });
  // With three events, the first time gives i = 0; at the last, upper_bound returns the end, 3,
  // which min brings to 2, so i = 1 and fraction is 1.
  const std::size_t i =
      std::min(static_cast<std::size_t>(after - events_.begin()), events_.size() - 1) - 1;
  const std::size_t j = i + 1;

  const double span = events_[j].time - events_[i].time;
  const double fraction = (t - events_[i].time) / span;
  // Equal time differences: the plain shift, so that the curve is the reference's exactly.
  const bool sameShift = shifts_[i] == shifts_[j];
  const double referenceTime =
      sameShift ? t - shifts_[i]
                : referenceEvents_[i].time +
                      fraction * (referenceEvents_[j].time - referenceEvents_[i].time);
  // Reference hours per corrected hour: events 6 h apart, shifted by 10 and 40 minutes, end up 6.5
  // h apart, so k is 6 / 6.5, about 0.92.
  const double k = sameShift ? 1.0 : (referenceEvents_[j].time - referenceEvents_[i].time) / span;

  const Linear from = EndCorrection(i, j);
  const Linear to = EndCorrection(j, i);
  const bool sameA = from.a == to.a;
  const bool sameB = from.b == to.b;
  const double a = sameA ? from.a : from.a + fraction * (to.a - from.a);
  const double b = sameB ? from.b : from.b + fraction * (to.b - from.b);
  const double aRate = sameA ? 0.0 : (to.a - from.a) / span;
  const double bRate = sameB ? 0.0 : (to.b - from.b) / span;

  const Prediction r = reference_(referenceTime);
  Prediction p;
  p.value = a * r.value + b;
  p.rate = aRate * r.value + a * k * r.rate + bRate;
  // a and b are linear in t, so their second derivatives vanish, leaving the product rule's cross
  // term and the k squared term.
  p.acceleration = 2 * aRate * k * r.rate + a * k * k * r.acceleration;
  return p;
}

}  // namespace tide
