/*
 * Builds the model of one UTC year from the convention's harmonic constants. The constants are
 * copied into a table for that year, and the resulting object both evaluates single times and
 * starts walks over the curve's events.
 */
#include "engine/agency_convention.hpp"

#include <utility>

#include "engine/close_pair.hpp"
#include "engine/curve_event_walk.hpp"
#include "engine/harmonic_table.hpp"
#include "engine/turning_point.hpp"
#include "engine/walked_model.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

namespace {

// One UTC year by the general harmonic model: its table's hour 0 is the year's
// New Year, where its walk starts.
class HarmonicYear final : public WalkedModel {
 public:
  HarmonicYear(ConstituentTable table, double yearStart)
      : table_(std::move(table)), yearStart_(yearStart) {}

  bool IsCurrent() const override { return tide::IsCurrent(table_.kind); }

  // Times come in on the same scale as `yearStart_`, while the table counts hours from the year's
  // start, hence the subtraction.
  Prediction At(double t) const override { return EvaluateHarmonic(table_, t - yearStart_); }

  std::unique_ptr<CurveEventWalk> Walk(double from, double to) const override {
    const ConstituentTable& table = table_;
    // The curve refers to this object's table instead of copying it, so the object must outlive
    // the curve. It takes hours since `yearStart_`, which is passed beside it.
    return std::make_unique<CurveEventWalk>(
        CurveEventWalk::WalkedCurve{
            [&table](HoursSinceStart h) { return EvaluateHarmonic(table, h); }, yearStart_,
            IsCurrent(), RateCurvatureBound(table)},
        from, to, CurveEventWalk::Listing{},
        CurveEventWalk::Settled{.from = yearStart_, .onStepGrid = true});
  }

 private:
  ConstituentTable table_;
  double yearStart_;
};

}  // namespace

std::unique_ptr<const WalkedModel> AgencyConvention::MakeYear(int year) const {
  std::vector<HarmonicConstant> constants;
  constants.reserve(constants_.size());
  for (const Constant& c : constants_) constants.push_back({c.name, c.amplitude, c.phaseDegrees});
  return std::make_unique<const HarmonicYear>(BuildHarmonicTable(constants, year, kind_, z0_, m1_),
                                              UtcYearStart(year));
}

}  // namespace tide
