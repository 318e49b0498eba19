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
  for (std::size_t n = 0; n < table.rows.size(); ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;  // as the kernel, which leaves its turn unset
    Row r;
    r.index = n;
    r.rateWeight = row.fH * row.speed;
    r.accelerationWeight = row.speed * row.speed * row.fH;
    ::sincos(row.speed * InitialSearchStep, &r.stepSine, &r.stepCosine);
    rows_.push_back(r);
    const double speed = std::fabs(row.speed);
    const double phase = std::fabs(row.phase);
    rateWeights_ += std::fabs(r.rateWeight);
    rateSpeedWeights_ += std::fabs(r.rateWeight) * speed;
    ratePhaseWeights_ += std::fabs(r.rateWeight) * phase;
    accelerationWeights_ += std::fabs(r.accelerationWeight);
    accelerationSpeedWeights_ += std::fabs(r.accelerationWeight) * speed;
    accelerationPhaseWeights_ += std::fabs(r.accelerationWeight) * phase;
  }
  cosine_.resize(rows_.size());
  sine_.resize(rows_.size());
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
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    cosine_[k] = kept_[rows_[k].index].cosine;
    sine_[k] = kept_[rows_[k].index].sine;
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
  double rate = 0;
  double acceleration = 0;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const Row& row = rows_[k];
    const double c = cosine_[k] * row.stepCosine - sine_[k] * row.stepSine;
    const double s = cosine_[k] * row.stepSine + sine_[k] * row.stepCosine;
    cosine_[k] = c;
    sine_[k] = s;
    rate -= row.rateWeight * s;
    acceleration -= row.accelerationWeight * c;
  }
  WalkPoint point;
  point.point =
      CurvePoint{t, Prediction{std::numeric_limits<double>::quiet_NaN(), rate, acceleration}};
  point.exact = false;
  point.rateError =
      ErrorBound(rateWeights_, rateSpeedWeights_, ratePhaseWeights_, base_, t, steps_);
  point.accelerationError = ErrorBound(accelerationWeights_, accelerationSpeedWeights_,
                                       accelerationPhaseWeights_, base_, t, steps_);
  return point;
}

}  // namespace tide
