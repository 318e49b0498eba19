/*
 * Adapts a model to the series interface by passing each time straight to ValueAt, so no state
 * carries over between calls.
 */
#include "engine/value_series.hpp"

#include "engine/tide_model.hpp"

namespace tide {

namespace {

class EachTime final : public ValueSeries {
 public:
  explicit EachTime(const TideModel& model) : model_(model) {}
  double At(double t) override { return model_.ValueAt(t); }

 private:
  const TideModel& model_;
};

}  // namespace

std::unique_ptr<ValueSeries> ValueAtEachTime(const TideModel& model) {
  return std::make_unique<EachTime>(model);
}

}  // namespace tide
