#pragma once

#include <span>
#include <vector>

#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/turning_point.hpp"
#include "station/event_offsets.hpp"

namespace tide {

// A subordinate station is predicted from its reference station's events and
// curve with published differences: each event moved by its time difference and
// its value corrected by a ratio or a difference, and the curve between two
// events the reference's, mapped onto the corrected interval.
//
// Times are hours on one continuous axis that the caller chooses (a TideModel's,
// hours since 1970-01-01 00:00 UTC for the command line); the reference curve,
// its events and the subordinate's results all use it. Events are the
// TideModel's, with their kinds.

// The differences (EventOffsets, station/event_offsets.hpp) are in the
// reference curve's units: a height difference in feet for a curve in feet.

// The offset an event takes: high and low their own, each maximum its own. A
// minimum takes the slack's: the published minimum before flood and minimum
// before ebb are the least current before the next flood or ebb, slack water
// where the current turns and the weak minimum where it does not. So a minimum
// flood, the lull before the flood runs on, takes the minimum before flood's,
// and a minimum ebb the minimum before ebb's (each with the ratio of its own
// flow).
const EventOffset& OffsetOf(const EventOffsets& offsets, TideEventKind kind);

double CorrectValue(const ValueCorrection& correction, double value);

// The largest time difference in hours, either way: reference events from that
// much before a span, and one more, to that much after it and one more, cover
// the span once moved.
double LargestTimeDifferenceHours(const EventOffsets& offsets);

// The subordinate's events: every reference event moved by its time difference,
// its value corrected, its kind kept, in the order given.
std::vector<TideEvent> SubordinateEvents(std::span<const TideEvent> reference,
                                         const EventOffsets& offsets);

// The subordinate's curve between its events. For a time between two
// consecutive corrected events, the fraction of that interval gone gives the
// reference time at the same fraction of the reference events' interval, and
// the value correction is interpolated at the same fraction between the two
// events' corrections (a ratio r as r times the value, a difference d as the
// value plus d; for a current, a slack at either end takes the correction of the
// other end, so that each half of a flood or ebb is scaled by its own ratio).
// The curve passes through every corrected event (when the events' values are
// the reference curve's at their times) and is continuous; where the two events
// of an interval have the same time difference and the same correction, it is
// exactly the reference curve shifted and corrected. Rate and acceleration are
// the chain rule's on the reference's own (for a square-root current those are
// the sum's, as the reference gives them).
//
// The events must cover every time asked for: the curve is defined from the
// first corrected event through the last, and asking outside throws
// std::out_of_range; so take the reference's events from before the span asked
// for, widened by the largest time difference, to after it.
class SubordinateCurve {
 public:
  // Throws std::invalid_argument for fewer than two events, or for events whose
  // reference or corrected times do not increase strictly (time differences so
  // unequal that two events change places).
  SubordinateCurve(Curve reference, std::vector<TideEvent> referenceEvents,
                   const EventOffsets& offsets);

  double First() const;  // the first corrected event's time
  double Last() const;   // the last corrected event's time
  const std::vector<TideEvent>& Events() const { return events_; }

  Prediction operator()(double t) const;

 private:
  struct Linear {  // value = a times the reference value plus b
    double a = 1;
    double b = 0;
  };
  Linear EndCorrection(std::size_t i, std::size_t other) const;

  Curve reference_;
  std::vector<TideEvent> referenceEvents_;
  std::vector<TideEvent> events_;
  std::vector<double> shifts_;  // hours, per event
  std::vector<Linear> corrections_;
  std::vector<bool> slack_;
};

}  // namespace tide
