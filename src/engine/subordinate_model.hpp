#pragma once

#include <memory>
#include <optional>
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
// Year's Day would otherwise pay for the whole year before.) At(t) is the reference curve mapped
// onto the corrected events of t's UTC year (and a little on either side), so it passes through
// every listed event and is continuous.
//
// Where unequal time differences would make two events change places (a close
// pair of turning points whose high and low differ by more than the pair is
// long; a slack water moved past the turning point beside it), the order is
// kept by dropping what crossed: a slack water alone, or both turning points of
// the pair, whose wiggle the mapped curve still carries.
class SubordinateModel : public TideModel {
 public:
  SubordinateModel(std::unique_ptr<TideModel> reference, const EventOffsets& offsets);

  bool IsCurrent() const override { return reference_->IsCurrent(); }
  Prediction At(double t) const override;
  std::vector<TideEvent> Events(double from, double to) const override;

 private:
  std::vector<TideEvent> ReferenceEvents(double from, double to, double before) const;
  const SubordinateCurve* CurveOfYear(int year) const;
  Prediction Unmapped(double t) const;

  std::shared_ptr<const TideModel> reference_;
  EventOffsets offsets_;
  double largest_;  // hours: the largest time difference
  double widen_;    // hours: that and a day, for an event on either side

  struct YearCurve {
    int year = 0;
    std::optional<SubordinateCurve> curve;  // none where the reference does not turn
  };
  mutable std::vector<YearCurve> curves_;  // built as times ask for them
};

// The reference events in the order the subordinate keeps (see
// SubordinateModel): a crossed slack water dropped, or a crossed pair of
// turning points.
std::vector<TideEvent> KeepOrderWhenMoved(std::vector<TideEvent> reference,
                                          const EventOffsets& offsets);

}  // namespace tide
