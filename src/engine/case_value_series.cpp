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
  for (std::size_t n = 0; n < table.rows.size(); ++n) {
    const ConstituentRow& row = table.rows[n];
    if (row.fH == 0) continue;  // as the kernel
    Row r;
    r.index = n;
    r.fH = row.fH;
    ::sincos(row.speed * step, &r.stepSine, &r.stepCosine);
    rows_.push_back(r);
  }
  cosine_.resize(rows_.size());
  sine_.resize(rows_.size());
}

bool CaseValueSeries::OnTheGrid(double t) const {
  const double expected = base_ + (steps_ + 1) * step_;
  return std::fabs(t - expected) <= GridTolerance * std::fmax(1.0, std::fabs(t));
}

double CaseValueSeries::Afresh(double t) {
  const double value = EvaluatePrediction(table_, t - origin_, turns_).value;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    cosine_[k] = turns_[rows_[k].index].cosine;
    sine_[k] = turns_[rows_[k].index].sine;
  }
  started_ = true;
  base_ = t;
  steps_ = 0;
  return value;
}

double CaseValueSeries::At(double t) {
  if (!started_ || steps_ + 1 >= RestartSteps || !OnTheGrid(t)) return Afresh(t);
  ++steps_;
  double sum = 0;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const Row& row = rows_[k];
    const double c = cosine_[k] * row.stepCosine - sine_[k] * row.stepSine;
    const double s = cosine_[k] * row.stepSine + sine_[k] * row.stepCosine;
    cosine_[k] = c;
    sine_[k] = s;
    sum += row.fH * c;
  }
  return ValueOfSum(table_, sum);
}

}  // namespace tide
