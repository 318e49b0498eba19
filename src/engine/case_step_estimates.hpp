#pragma once

#include <array>
#include <cstddef>

#include "engine/case_lanes.hpp"
#include "engine/constituent_table.hpp"
#include "engine/kernel.hpp"
#include "engine/prediction.hpp"
#include "engine/turning_point.hpp"

namespace tide {

// The case kernel for a walk (the command line's year of a station file): the
// curve itself, and estimates of its rate and acceleration at the walk's steps
// that turn each row's sine and cosine on by its speed times the step (one
// complex product a row) from those the kernel took at the walk's start,
// instead of a sincos a row. Every point the walk keeps is still the kernel's
// own (StepEstimates): the estimates only decide signs their errors cannot
// change.
//
// The error bound, per row of speed w and phase p after j steps from `from`:
// the kernel's own angle at t is within 4u (|w t| + |p| + 2 pi) of the true
// one (u = 2^-53: the product, the sum and the reduction by a rounded 2 pi),
// likewise at `from`; the start's sine and cosine are within 4u, and each
// step adds at most 8u (the turning unit's own rounding and the product's)
// and w times the rounding of the walk's sum of steps (u |t| a step). Times
// sum(|fH w|) for the rate and sum(|fH w^2|) for the acceleration, plus both
// sums' rounding (40u each), and doubled. A walk recomputes the
// turns every RestartSteps steps, so that the bound stays near the kernel's
// own rounding, some 1e-10 of a unit an hour for a year's walk.
class CaseStepEstimates final : public StepEstimates {
 public:
  // The table must outlive the estimates.
  explicit CaseStepEstimates(const ConstituentTable& table);

  // EvaluatePrediction(table, t), keeping the rows' turns for a walk that
  // starts there.
  Prediction Evaluate(HoursSinceStart t);

  void Start(const CurvePoint& from) override;
  WalkPoint Next(HoursSinceStart t) override;

  static constexpr int RestartSteps = 64;

 private:
  static constexpr std::size_t Lanes = CaseLaneCount;
  using Lane = CaseLane;

  const ConstituentTable& table_;
  // Per row: fH w, so that the rate is -sum(fH w sin); fH w^2; the cosine and
  // sine of w times the step. Rows without an amplitude weigh nothing.
  Lane rateWeight_{}, accelerationWeight_{}, stepCosine_{}, stepSine_{};
  // The bound's sums over the rows (see above).
  double rateWeights_ = 0, rateSpeedWeights_ = 0, ratePhaseWeights_ = 0;
  double accelerationWeights_ = 0, accelerationSpeedWeights_ = 0, accelerationPhaseWeights_ = 0;

  RowTurns kept_{};  // of the last evaluation
  HoursSinceStart keptTime_ = 0;
  bool haveKept_ = false;

  Lane cosine_{}, sine_{};    // the walk's present turns
  HoursSinceStart base_ = 0;  // where they were last the kernel's own
  int steps_ = 0;             // since then
};

}  // namespace tide
