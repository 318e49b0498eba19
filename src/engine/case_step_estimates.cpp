#include "engine/case_step_estimates.hpp"

#include <cmath>
#include <limits>

#include "astro/angles.hpp"

namespace tide {

namespace {

constexpr double Unit = std::numeric_limits<double>::epsilon() / 2;  // u = 2^-53
// The kernel's sums and the estimates', of at most 37 terms each with their
// products, per unit of their terms' sizes.
constexpr double SumRounding = 80 * Unit;
constexpr double Safety = 2;

// The bound of the class's comment for one of the two sums: `weights` is
// sum(|c|), `speedWeights` sum(|c w|), `phaseWeights` sum(|c p|) over its
// coefficients c.
double ErrorBound(double weights, double speedWeights, double phaseWeights, HoursSinceStart base,
                  HoursSinceStart t, int steps) {
  const double j = steps;
  const double perRow = 4 * (2 * TwoPi + 1) + 8 * j;
  const double angles =
      4 * (std::fabs(base) + std::fabs(t)) + j * (std::fmax(std::fabs(base), std::fabs(t)) + 2);
  return Safety * Unit *
         ((perRow + SumRounding / Unit) * weights + angles * speedWeights + 8 * phaseWeights);
}

}  // namespace

CaseStepEstimates::CaseStepEstimates(const ConstituentTable& table) : table_(table) {
  stepCosine_.fill(1);
  for (std::size_t n = 0; n < table.rows.size() && n < ConstituentCount; ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;  // as the kernel, which leaves its turn unset
    rateWeight_[n] = row.fH * row.speed;
    accelerationWeight_[n] = row.speed * row.speed * row.fH;
    ::sincos(row.speed * InitialSearchStep, &stepSine_[n], &stepCosine_[n]);
    const double speed = std::fabs(row.speed);
    const double phase = std::fabs(row.phase);
    const double rateWeight = std::fabs(rateWeight_[n]);
    const double accelerationWeight = std::fabs(accelerationWeight_[n]);
    rateWeights_ += rateWeight;
    rateSpeedWeights_ += rateWeight * speed;
    ratePhaseWeights_ += rateWeight * phase;
    accelerationWeights_ += accelerationWeight;
    accelerationSpeedWeights_ += accelerationWeight * speed;
    accelerationPhaseWeights_ += accelerationWeight * phase;
  }
}

Prediction CaseStepEstimates::Evaluate(HoursSinceStart t) {
  const Prediction p = EvaluatePrediction(table_, t, kept_);
  keptTime_ = t;
  haveKept_ = true;
  return p;
}

void CaseStepEstimates::Start(const CurvePoint& from) {
  // The walk starts at the point the curve was last asked for (the search's
  // turning point), whose turns are kept; elsewhere they are taken afresh.
  if (!haveKept_ || keptTime_ != from.time) Evaluate(from.time);
  for (std::size_t n = 0; n < ConstituentCount; ++n) {
    const bool weighs = rateWeight_[n] != 0 || accelerationWeight_[n] != 0;
    cosine_[n] = weighs ? kept_[n].cosine : 0;
    sine_[n] = weighs ? kept_[n].sine : 0;
  }
  base_ = from.time;
  steps_ = 0;
}

WalkPoint CaseStepEstimates::Next(HoursSinceStart t) {
  if (steps_ + 1 >= RestartSteps) {
    const CurvePoint exact{t, Evaluate(t)};
    Start(exact);
    return WalkPoint{exact};
  }
  ++steps_;
  TurnLanes(cosine_, sine_, stepCosine_, stepSine_);
  // Two sums, of the rows' halves side by side, each in row order.
  double rate[2] = {0, 0};
  double acceleration[2] = {0, 0};
  constexpr std::size_t Half = Lanes / 2;
  for (std::size_t n = 0; n < Half; ++n) {
    rate[0] -= rateWeight_[n] * sine_[n];
    rate[1] -= rateWeight_[n + Half] * sine_[n + Half];
    acceleration[0] -= accelerationWeight_[n] * cosine_[n];
    acceleration[1] -= accelerationWeight_[n + Half] * cosine_[n + Half];
  }
  WalkPoint point;
  point.point = CurvePoint{t, Prediction{std::numeric_limits<double>::quiet_NaN(),
                                         rate[0] + rate[1], acceleration[0] + acceleration[1]}};
  point.exact = false;
  point.rateError =
      ErrorBound(rateWeights_, rateSpeedWeights_, ratePhaseWeights_, base_, t, steps_);
  point.accelerationError = ErrorBound(accelerationWeights_, accelerationSpeedWeights_,
                                       accelerationPhaseWeights_, base_, t, steps_);
  return point;
}

}  // namespace tide
