#pragma once

namespace tide {

// The engine's own time: hours since a constituent table's hour 0, on which
// the kernels evaluate, the walks step and the root finder bisects. The
// case's table starts at 00:00 of the case's starting date (so that for the
// dialog these are its CaseHours), a year's table at its New Year, 00:00 UTC.
// A model turns its own axis into this one (tide_model.hpp); nothing above the
// engine sees it.
using HoursSinceStart = double;

}  // namespace tide
