#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/tide_event_kind.hpp"
#include "engine/prediction.hpp"
#include "engine/value_series.hpp"

namespace tide {

// A station's tide over time, whatever model computes it: the dialog's
// 37-constituent case (case_model.hpp), the year model of the command line by
// either convention (year_model.hpp), a subordinate station over its
// reference's (subordinate_model.hpp). Callers know only this interface.
//
// The contract, stated once for every model:
//
// - Time is in hours on the model's axis, a double. The command line's models
//   count from 1970-01-01 00:00 UTC (a station whose offset from UTC is not
//   known takes its standard time for UTC); the dialog's case counts from
//   00:00 of its starting date. The model knows the station's standard UTC
//   offset where it needs it; callers never do arithmetic on its elements.
// - Values are in the station's units (feet or knots), the mean level
//   included; rates per hour and accelerations per hour squared (of the sum,
//   for square-root currents: their sign is what matters). Currents are flood
//   positive.
// - At(t) is defined at every finite t; far from the span a model was set up
//   for it is still an answer, but a worse one.
// - Events(from, to) lists, in time order, every event at or after `from` and
//   before `to`, and then the first turning point at or after `to` (with the
//   slack water before it), so that a listing knows what follows its span; a
//   listing of [from, to) drops those. A curve that does not turn for a day
//   after `to` ends the list there; a span with to <= from gives nothing.
class TideModel {
 public:
  virtual ~TideModel() = default;

  // Whether the values are currents (knots, flood positive, slack water
  // listed), not heights.
  virtual bool IsCurrent() const = 0;

  virtual Prediction At(double t) const = 0;

  // At(t).value, bit for bit, for listings without rates (may be cheaper).
  virtual double ValueAt(double t) const { return At(t).value; }

  // The values of a listing whose times, asked in order, follow one another by
  // about `step` hours (ValueSeries; valid while the model lives): ValueAt's,
  // or, where the model turns its terms on from one time to the next, within a
  // bound it states, far below a listing's thousandths.
  virtual std::unique_ptr<ValueSeries> ValuesEvery(double /*step*/) const {
    return ValueAtEachTime(*this);
  }

  // A turning point or slack water, of one of the kinds every model and
  // picture takes (core/tide_event_kind.hpp), named here for implementations.
  using EventKind = TideEventKind;

  struct Event {
    double time = 0;   // on the model's axis
    double value = 0;  // the prediction's value there
    EventKind kind = EventKind::High;
  };

  virtual std::vector<Event> Events(double from, double to) const = 0;

  // The events of Events(from, to), in order, handed to `take` a part at a
  // time as the model settles them (a model that changes at every New Year:
  // about a year at a time), so that a listing of a long span writes them as
  // they come and never holds the span whole. By default one part, Events'.
  using EventParts = std::function<void(std::span<const Event>)>;
  virtual void EventsInParts(double from, double to, const EventParts& take) const {
    const std::vector<Event> events = Events(from, to);
    if (!events.empty()) take(events);
  }
};

using TideEvent = TideModel::Event;

}  // namespace tide
