#pragma once

#include "engine/prediction.hpp"
#include "engine/tide_model.hpp"

namespace tide {

// The kind of a turning point (see TideEventKind) from its acceleration
// and value. `wasMaximum` is what the point before was: a zero acceleration
// says nothing, and then the kinds alternate.
TideEventKind ClassifyTurningPoint(const Prediction& point, bool current, bool wasMaximum);

// The slack water after a value of this sign: to ebb after a flood (above 0),
// else to flood.
TideEventKind SlackKind(double valueBefore);

}  // namespace tide
