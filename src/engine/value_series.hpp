#pragma once

#include <memory>

namespace tide {

class TideModel;

// A model's values at times asked one after another, each about the same step
// after the one before (a listing's rows): for a model that can turn its terms
// on from one time to the next rather than compute each time afresh.
class ValueSeries {
 public:
  virtual ~ValueSeries() = default;
  virtual double At(double t) = 0;
};

// The series of a model that computes every value afresh: ValueAt's, bit for
// bit. The model must outlive it.
std::unique_ptr<ValueSeries> ValueAtEachTime(const TideModel& model);

}  // namespace tide
