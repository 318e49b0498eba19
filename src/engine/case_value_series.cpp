#include "engine/case_value_series.hpp"

#include <cmath>
#include <limits>

namespace tide {

namespace {

// How far a time may lie from its place on the step grid (the listing's times
// are each computed from the start, so they lie within a few units in the last
// place of it).
constexpr double GridTolerance = 16 * std::numeric_limits<double>::epsilon();

}  // namespace

CaseValueSeries::CaseValueSeries(const ConstituentTable& table, double origin, double step)
    : table_(table), origin_(origin), step_(step) {
  stepCosine_.fill(1);
  for (std::size_t n = 0; n < table.rows.size() && n < ConstituentCount; ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;  // as the kernel
    fH_[n] = row.fH;
    ::sincos(row.speed * step, &stepSine_[n], &stepCosine_[n]);
  }
}

bool CaseValueSeries::OnTheGrid(double t) const {
  const double expected = base_ + (steps_ + 1) * step_;
  return std::fabs(t - expected) <= GridTolerance * std::fmax(1.0, std::fabs(t));
}

double CaseValueSeries::Afresh(double t) {
  const double value = EvaluatePrediction(table_, t - origin_, turns_).value;
  for (std::size_t n = 0; n < ConstituentCount; ++n) {
    cosine_[n] = fH_[n] != 0 ? turns_[n].cosine : 0;
    sine_[n] = fH_[n] != 0 ? turns_[n].sine : 0;
  }
  started_ = true;
  base_ = t;
  steps_ = 0;
  return value;
}

double CaseValueSeries::At(double t) {
  if (!started_ || steps_ + 1 >= RestartSteps || !OnTheGrid(t)) return Afresh(t);
  ++steps_;
  TurnLanes(cosine_, sine_, stepCosine_, stepSine_);
  // Two sums, of the rows' halves side by side.
  double sum[2] = {0, 0};
  constexpr std::size_t Half = Lanes / 2;
  for (std::size_t n = 0; n < Half; ++n) {
    sum[0] += fH_[n] * cosine_[n];
    sum[1] += fH_[n + Half] * cosine_[n + Half];
  }
  return ValueOfSum(table_, sum[0] + sum[1]);
}

}  // namespace tide
