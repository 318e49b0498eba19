#include "engine/subordinate_model.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/span_events.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

namespace {

// Hours beyond the largest time difference that the reference's events are
// taken from: a tide turns well within a day.
constexpr double NextEventHours = 24;
// The times whose curve is made at once: a week, counted from 1970-01-01.
constexpr double WeekHours = 7 * 24;
// How many curves are kept: a listing moves forward, two are enough at a time.
constexpr std::size_t KeptCurves = 2;

double MovedTime(const TideEvent& e, const EventOffsets& offsets) {
  return e.time + OffsetOf(offsets, e.kind).minutes / 60.0;
}

}  // namespace

OrderWhenMoved::OrderWhenMoved(const EventOffsets& offsets)
    : offsets_(offsets), largest_(LargestTimeDifferenceHours(offsets)) {}

// Each event against the last one kept before it: where the two would change
// places, a slack water goes (the later one's, else the earlier's, which lets
// the event meet the one before), or both turning points.
void OrderWhenMoved::Take(std::span<const TideEvent> part, const TideModel::EventParts& settled) {
  if (part.empty()) return;
  for (const TideEvent& b : part) {
    const double movedB = MovedTime(b, offsets_);
    bool keep = true;
    while (!kept_.empty()) {
      const TideEvent& a = kept_.back();
      if (moved_.back() < movedB) break;
      if (IsSlack(b.kind)) {
        keep = false;
      } else if (IsSlack(a.kind)) {
        kept_.pop_back();
        moved_.pop_back();
        continue;
      } else {
        kept_.pop_back();
        moved_.pop_back();
        keep = false;
      }
      break;
    }
    if (keep) {
      kept_.push_back(b);
      moved_.push_back(movedB);
    }
  }
  // A later event is no earlier than the last taken, so it moves to no
  // earlier than that less the largest difference: what moves before that
  // stays as kept.
  const double bound = part.back().time - largest_;
  const auto done = static_cast<std::ptrdiff_t>(
      std::lower_bound(moved_.begin(), moved_.end(), bound) - moved_.begin());
  if (done == 0) return;
  settled(std::span<const TideEvent>(kept_.data(), static_cast<std::size_t>(done)));
  kept_.erase(kept_.begin(), kept_.begin() + done);
  moved_.erase(moved_.begin(), moved_.begin() + done);
}

void OrderWhenMoved::Finish(const TideModel::EventParts& settled) {
  if (!kept_.empty()) settled(kept_);
  kept_.clear();
  moved_.clear();
}

std::vector<TideEvent> KeepOrderWhenMoved(std::vector<TideEvent> reference,
                                          const EventOffsets& offsets) {
  std::vector<TideEvent> kept;
  const auto collect = [&kept](std::span<const TideEvent> part) {
    kept.insert(kept.end(), part.begin(), part.end());
  };
  OrderWhenMoved order(offsets);
  order.Take(reference, collect);
  order.Finish(collect);
  return kept;
}

SubordinateModel::SubordinateModel(std::unique_ptr<TideModel> reference,
                                   const EventOffsets& offsets)
    : reference_(std::move(reference)),
      offsets_(offsets),
      largest_(LargestTimeDifferenceHours(offsets)),
      widen_(largest_ + NextEventHours) {}

void SubordinateModel::EventsInParts(double from, double to, const EventParts& take) const {
  if (!(from < to)) return;
  SpanCut cut(from, to);
  // The reference's list may end where its curve stops turning: a slack
  // water after `to` with no turning point behind it is not listed, so the
  // last event of a part waits for the next when it may be one.
  std::vector<TideEvent> listed;
  std::optional<TideEvent> waiting;
  const auto list = [&](std::span<const TideEvent> part) {
    listed.clear();
    if (waiting) listed.push_back(*waiting);
    waiting.reset();
    listed.insert(listed.end(), part.begin(), part.end());
    if (listed.back().time >= to && IsSlack(listed.back().kind)) {
      waiting = listed.back();
      listed.pop_back();
    }
    if (!listed.empty()) take(listed);
  };
  const auto moved = [&](std::span<const TideEvent> kept) {
    if (!cut.Done()) cut.Take(SubordinateEvents(kept, offsets_), list);
  };
  OrderWhenMoved order(offsets_);
  reference_->EventsInParts(from - largest_, to + widen_,
                            [&](std::span<const TideEvent> part) { order.Take(part, moved); });
  order.Finish(moved);
}

std::vector<TideEvent> SubordinateModel::Events(double from, double to) const {
  std::vector<TideEvent> listed;
  EventsInParts(from, to, [&listed](std::span<const TideEvent> part) {
    listed.insert(listed.end(), part.begin(), part.end());
  });
  return listed;
}

SubordinateModel::CurvePointer SubordinateModel::CurveOver(double from, double to) const {
  std::vector<TideEvent> events =
      KeepOrderWhenMoved(reference_->Events(from - widen_, to + widen_), offsets_);
  if (events.size() < 2) return nullptr;
  const std::shared_ptr<const TideModel> reference = reference_;
  return std::make_shared<const SubordinateCurve>(
      [reference](double t) { return reference->At(t); }, std::move(events), offsets_);
}

SubordinateModel::CurvePointer SubordinateModel::CurveOfWeek(std::int64_t week) const {
  const std::lock_guard<std::mutex> lock(curvesLock_);
  for (const Made& m : curves_)
    if (!m.year && m.number == week) return m.curve;
  const double start = static_cast<double>(week) * WeekHours;
  CurvePointer curve = CurveOver(start, start + WeekHours);
  if (curves_.size() >= KeptCurves) curves_.erase(curves_.begin());
  curves_.push_back(Made{false, week, curve});
  return curve;
}

SubordinateModel::CurvePointer SubordinateModel::CurveOfYear(int year) const {
  const std::lock_guard<std::mutex> lock(curvesLock_);
  for (const Made& m : curves_)
    if (m.year && m.number == year) return m.curve;
  CurvePointer curve = CurveOver(UtcYearStart(year), UtcYearStart(year + 1));
  if (curves_.size() >= KeptCurves) curves_.erase(curves_.begin());
  curves_.push_back(Made{true, year, curve});
  return curve;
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
  const auto week = static_cast<std::int64_t>(std::floor(t / WeekHours));
  const double start = static_cast<double>(week) * WeekHours;
  CurvePointer curve = CurveOfWeek(week);
  if (!curve || !(curve->First() <= start && curve->Last() >= start + WeekHours)) {
    curve = CurveOfYear(UtcYearOf(t));
  }
  if (curve == nullptr || !(t >= curve->First() && t <= curve->Last())) return Unmapped(t);
  return (*curve)(t);
}

}  // namespace tide
