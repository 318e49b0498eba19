#pragma once

#include <array>
#include <cstddef>

#include "engine/case_lanes.hpp"
#include "engine/constituent_table.hpp"
#include "engine/kernel.hpp"
#include "engine/value_series.hpp"

namespace tide {

// The case's values for a listing (the command line's hourly values of a
// station file): each row's cosine and sine turned on by its speed times the
// step, a complex product a row instead of a cosine, from the kernel's own
// turns, which are taken afresh every RestartSteps values, at the first, and
// wherever a time is not the step after the one before.
//
// The error against the kernel's value (EvaluateValue) at the same time, with
// u = 2^-53, for a time tau hours into the case and k steps after the last
// fresh turns: the kernel's angle of a row of speed w and phase p is within
// 4u (|w tau| + |p| + 2 pi) of the true one, at both ends; the turns start
// within 4u, each step adds at most 8u and u |w step| (the turning unit's
// rounding and the product's); a time within the tolerance of its place on
// the step grid adds w times that distance (16u |t|). Times sum(|fH|), plus
// the sums' rounding. For a year's case (tau below 9,000 hours, speeds below
// 2 radians an hour, k below 64) that is below 2e-10 of sum(|fH|) (about 1e-9
// feet at Boston), some five hundred thousand times below half a printed
// thousandth. A square-root current's signed root turns an error e of the sum
// into e / (2 sqrt|sum|), and into at most sqrt(e) (some 3e-5 of a knot) only
// where the sum lies within e of zero.
class CaseValueSeries final : public ValueSeries {
 public:
  // The case's table (which must outlive the series), its hour 0 on the
  // model's axis, and the listing's step in hours.
  CaseValueSeries(const ConstituentTable& table, double origin, double step);

  double At(double t) override;

  static constexpr int RestartSteps = 64;

 private:
  // Whether t is the next time of the step grid from the fresh turns.
  bool OnTheGrid(double t) const;
  double Afresh(double t);

  // Rows without an amplitude weigh nothing.
  static constexpr std::size_t Lanes = CaseLaneCount;
  using Lane = CaseLane;

  const ConstituentTable& table_;
  double origin_;
  double step_;
  Lane fH_{};
  Lane stepCosine_{}, stepSine_{};  // of each row's speed times the step
  Lane cosine_{}, sine_{};
  RowTurns turns_{};
  bool started_ = false;
  double base_ = 0;  // the time of the fresh turns
  int steps_ = 0;    // since then
};

}  // namespace tide
