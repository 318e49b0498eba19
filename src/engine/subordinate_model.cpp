#include "engine/subordinate_model.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/span_events.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

namespace {

// Hours beyond the largest time difference that the reference's events are
// taken from: a tide turns well within a day.
constexpr double NextEventHours = 24;

double MovedTime(const TideEvent& e, const EventOffsets& offsets) {
  return e.time + OffsetOf(offsets, e.kind).minutes / 60.0;
}

}  // namespace

std::vector<TideEvent> KeepOrderWhenMoved(std::vector<TideEvent> reference,
                                          const EventOffsets& offsets) {
  for (std::size_t i = 1; i < reference.size();) {
    const TideEvent& a = reference[i - 1];
    const TideEvent& b = reference[i];
    if (MovedTime(a, offsets) < MovedTime(b, offsets)) {
      ++i;
      continue;
    }
    const auto at = reference.begin() + static_cast<std::ptrdiff_t>(i);
    if (IsSlack(b.kind)) {
      reference.erase(at);
    } else if (IsSlack(a.kind)) {
      reference.erase(at - 1);
    } else {
      reference.erase(at - 1, at + 1);
    }
    // The event before the gap now meets a new neighbour.
    i = std::max<std::size_t>(1, i - 1);
  }
  return reference;
}

SubordinateModel::SubordinateModel(std::unique_ptr<TideModel> reference,
                                   const EventOffsets& offsets)
    : reference_(std::move(reference)),
      offsets_(offsets),
      largest_(LargestTimeDifferenceHours(offsets)),
      widen_(largest_ + NextEventHours) {}

// The reference's events from `before` hours before `from` to a day and the
// largest time difference after `to`, in the order kept when moved.
std::vector<TideEvent> SubordinateModel::ReferenceEvents(double from, double to,
                                                         double before) const {
  return KeepOrderWhenMoved(reference_->Events(from - before, to + widen_), offsets_);
}

std::vector<TideEvent> SubordinateModel::Events(double from, double to) const {
  if (!(from < to)) return {};
  std::vector<TideEvent> listed =
      EventsOfSpan(SubordinateEvents(ReferenceEvents(from, to, largest_), offsets_), from, to);
  // The reference's list may end where its curve stops turning: a slack
  // water after `to` with no turning point behind it is not listed.
  if (!listed.empty() && listed.back().time >= to && IsSlack(listed.back().kind)) listed.pop_back();
  return listed;
}

const SubordinateCurve* SubordinateModel::CurveOfYear(int year) const {
  for (const YearCurve& c : curves_)
    if (c.year == year) return c.curve ? &*c.curve : nullptr;
  YearCurve built{year, std::nullopt};
  std::vector<TideEvent> events =
      ReferenceEvents(UtcYearStart(year), UtcYearStart(year + 1), widen_);
  if (events.size() >= 2) {
    const std::shared_ptr<const TideModel> reference = reference_;
    built.curve.emplace([reference](double t) { return reference->At(t); }, std::move(events),
                        offsets_);
  }
  // A listing moves forward through the years: two are enough at a time.
  if (curves_.size() >= 2) curves_.erase(curves_.begin());
  curves_.push_back(std::move(built));
  return curves_.back().curve ? &*curves_.back().curve : nullptr;
}

// Where no corrected events surround a time (a curve that does not turn), the
// reference moved and corrected as at high water or maximum flood.
Prediction SubordinateModel::Unmapped(double t) const {
  const EventOffset& o = reference_->IsCurrent() ? offsets_.maxFlood : offsets_.high;
  Prediction p = reference_->At(t - o.minutes / 60.0);
  if (o.correction.type == ValueCorrection::Type::Ratio) {
    p.value *= o.correction.amount;
    p.rate *= o.correction.amount;
    p.acceleration *= o.correction.amount;
  } else {
    p.value += o.correction.amount;
  }
  return p;
}

Prediction SubordinateModel::At(double t) const {
  const SubordinateCurve* curve = CurveOfYear(UtcYearOf(t));
  if (curve == nullptr || !(t >= curve->First() && t <= curve->Last())) return Unmapped(t);
  return (*curve)(t);
}

}  // namespace tide
