#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/constituent_table.hpp"
#include "engine/curve_event_walk.hpp"
#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"
#include "engine/walked_model.hpp"
#include "station/station_data.hpp"

namespace tide {

// The dialog's 37-constituent case as a tide model: the kernel over one
// case's constituent table, whose hour 0 (00:00 of the case's starting date)
// lies at `origin` on the model's axis.
class CaseModel : public WalkedModel {
 public:
  CaseModel(const ConstituentTable& table, double origin) : table_(table), origin_(origin) {}
  // A case whose Events are those of its walk from hour 0, or from `walkFrom`
  // when that is earlier (a UTC year's New Year), whatever `from` asks.
  CaseModel(const ConstituentTable& table, double origin, double walkFrom)
      : table_(table), origin_(origin), walkFrom_(walkFrom) {}

  bool IsCurrent() const override { return tide::IsCurrent(table_.kind); }
  Prediction At(double t) const override;
  double ValueAt(double t) const override;
  // By CaseValueSeries: within its bound of ValueAt.
  std::unique_ptr<ValueSeries> ValuesEvery(double step) const override;

  // The turning points exactly as the highs-and-lows product finds them: the
  // search walks from the case's hour 0 (from `from` when that is earlier;
  // with a `walkFrom`, those of the walk from there, found by a walk started
  // near `from`, WalkStartNear), and each point is classified by
  // ClassifyTurningPoint; for currents the slack water between consecutive points (and between the
  // walk's start and the first) by FindSlackWater. Besides them, the close pairs that a walk step
  // holds (FindClosePair), classified in turn; the walk's own points are the same with or without
  // them.
  std::vector<TideEvent> Events(double from, double to) const override;
  std::unique_ptr<CurveEventWalk> Walk(double from, double to) const override;

  const ConstituentTable& Table() const { return table_; }
  double Origin() const { return origin_; }

 private:
  // How the walk of Events starts: near `from` on the walk from `walkFrom`.
  std::optional<CurveEventWalk::Settled> SettledWalk() const;

  ConstituentTable table_;
  double origin_;
  std::optional<double> walkFrom_;
};

// The events of a case one at a time, as CaseModel::Events lists them (it
// collects them from this walk), for a listing that shows each as it comes and
// may stop at any one: the dialog's highs and lows, which asks for the walk's
// turning points alone. Valid while the model lives.
class CaseEventWalk : public CurveEventWalk {
 public:
  CaseEventWalk(const CaseModel& model, double from, double to, Listing listing,
                std::optional<Settled> settled = std::nullopt);
};

// The case for whole days of the station's standard time, counted from
// 1970-01-01 and both included, set up exactly as the dialog sets up a case
// with the same starting and ending dates. Its axis counts hours from
// 1970-01-01 00:00 UTC: hour 0 of the case, 00:00 of firstDay in standard
// time, lies `standardOffsetSeconds` (east of UTC positive) before that day's
// 00:00 UTC.
CaseModel CaseOverDays(const StationData& station, std::int64_t firstDay, std::int64_t lastDay,
                       int standardOffsetSeconds);

}  // namespace tide
