#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/prediction.hpp"
#include "engine/subordinate_station.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// A subordinate station's tide: its reference station's model with the
// published differences (subordinate_station.hpp), on the reference's time
// axis (for the command line, hours since 1970-01-01 00:00 UTC). Values are
// in the reference's units, so a difference correction must be given in them.
//
// Events(from, to) are the reference's events around the span, widened by the
// largest time difference at both ends, each moved and corrected, then cut to
// the span as TideModel says. (Not widened further before the span: the
// reference's walk of a UTC year starts at its New Year, and a span from New
// Year's Day would otherwise pay for the whole year before.) At(t) is the
// reference curve mapped onto the corrected events of t's UTC year (and a
// little on either side), so it passes through every listed event and is
// continuous. Those events are taken a week at a time, the week's and a day
// and the largest time difference on either side, which give every time of
// the week the same two events around it as its year's would; where they do
// not surround the whole week (a reference that stops turning), the year's
// are taken.
//
// Where unequal time differences would make two events change places (a close
// pair of turning points whose high and low differ by more than the pair is
// long; a slack water moved past the turning point beside it), the order is
// kept by dropping what crossed: a slack water alone, or both turning points of
// the pair, whose wiggle the mapped curve still carries.
//
// The curves made are kept behind a lock, so a model may be asked from
// several threads at once.
class SubordinateModel : public TideModel {
 public:
  SubordinateModel(std::unique_ptr<TideModel> reference, const EventOffsets& offsets);

  bool IsCurrent() const override { return reference_->IsCurrent(); }
  Prediction At(double t) const override;
  std::vector<TideEvent> Events(double from, double to) const override;
  void EventsInParts(double from, double to, const EventParts& take) const override;

 private:
  using CurvePointer = std::shared_ptr<const SubordinateCurve>;
  // The curve of the reference's events from `widen_` before `from` through
  // `widen_` after `to`; none where the reference does not turn.
  CurvePointer CurveOver(double from, double to) const;
  CurvePointer CurveOfWeek(std::int64_t week) const;
  CurvePointer CurveOfYear(int year) const;
  Prediction Unmapped(double t) const;

  std::shared_ptr<const TideModel> reference_;
  EventOffsets offsets_;
  double largest_;  // hours: the largest time difference
  double widen_;    // hours: that and a day, for an event on either side

  struct Made {
    bool year = false;  // a UTC year's, else a week's
    std::int64_t number = 0;
    CurvePointer curve;
  };
  mutable std::mutex curvesLock_;
  mutable std::vector<Made> curves_;  // built as times ask for them, the latest last
};

// The reference events in the order the subordinate keeps (see
// SubordinateModel): a crossed slack water dropped, or a crossed pair of
// turning points.
std::vector<TideEvent> KeepOrderWhenMoved(std::vector<TideEvent> reference,
                                          const EventOffsets& offsets);

// KeepOrderWhenMoved over events given a part at a time: each event is handed
// on once no later one can cross it (it moves to before the earliest time any
// later event can move to).
class OrderWhenMoved {
 public:
  explicit OrderWhenMoved(const EventOffsets& offsets);

  // The reference's next events (later than those taken before); hands on
  // those now settled.
  void Take(std::span<const TideEvent> part, const TideModel::EventParts& settled);
  // Hands on the rest.
  void Finish(const TideModel::EventParts& settled);

 private:
  EventOffsets offsets_;
  double largest_;
  std::vector<TideEvent> kept_;  // not yet handed on, in the kept order
  std::vector<double> moved_;    // their moved times, increasing
};

}  // namespace tide
