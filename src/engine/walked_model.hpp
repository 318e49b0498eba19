#pragma once

#include <memory>
#include <vector>

#include "engine/curve_event_walk.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// A model whose events are those of one walk of its curve (CurveEventWalk),
// which it also hands out, so that a caller may keep the walk and take its
// events as far as it needs them, a little more each time, instead of walking
// again from its start: a UTC year's model in the year model.
class WalkedModel : public TideModel {
 public:
  // The walk whose events Events(from, to) lists; it refers to this model.
  virtual std::unique_ptr<CurveEventWalk> Walk(double from, double to) const = 0;

  std::vector<TideEvent> Events(double from, double to) const override {
    return Walk(from, to)->All();
  }
};

}  // namespace tide
