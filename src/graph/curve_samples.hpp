#pragma once

#include <functional>
#include <vector>

#include "graph/graph_picture.hpp"

namespace tide {

// The curve from `from` to `to` at equal steps of at most one pixel of time
// over `pixels` (at least one step), both ends included.
std::vector<GraphSample> SampleCurve(const std::function<double(double t)>& value, double from,
                                     double to, int pixels);

}  // namespace tide
