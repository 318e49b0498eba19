#pragma once

#include "engine/table_hours.hpp"

namespace tide {

// How long before a span a walk starts so that, by the span, it finds the very
// turning points (to the bit) of the walk from the start it stands in for.
//
// A walk that starts each search afresh 1.5 hours after the turning point
// before (the dialog's, which the case's walks of a year must equal to the
// bit) carries that point's time, to its last bit, into the next search:
// walks from two starts find a turning point a few millionths of an hour
// apart, the Newton refinements then shrink the difference to the kernel's
// rounding, and from there each turning point is a draw: the two either land
// on the same double, and walk on as one, or miss again. Nothing bounds the
// number of draws, so the margin is measured: from every point of the step
// grid of 2020 to 2039, for each shipped station by the case's formulas, the
// walk met the year's within 112 hours (Boston, 2028), and the starts that
// took longer than 48, 72 and 96 hours were about seven times fewer for each
// further day (bench/README.md). The general kernel, whose powers of its turning
// units lose a few more bits, took up to 232 hours on such a walk: its years
// walk on a StepGrid instead.
inline constexpr double WalkSettlingMargin = 120;  // hours

// A walk on a StepGrid meets the walk it stands in for at its first grid
// step whose two ends give the rate the sign both walks compare it with: from
// there on its state is that grid point and the curve's rate there. That is
// at its start or just after its first turning point; a day leaves room for
// the slowest turning points of a diurnal tide and a close pair or two.
inline constexpr double StepGridSettlingMargin = 24;  // hours

// Where a walk that lists events from `from` starts to find those of the walk
// from `walkStart`: there (or at `from` when that is earlier) when `from` is
// within `margin` of it, else at the point of its 1.5-hour step grid at or
// before `from` minus the margin.
HoursSinceStart WalkStartNear(HoursSinceStart from, HoursSinceStart walkStart, double margin);

}  // namespace tide
