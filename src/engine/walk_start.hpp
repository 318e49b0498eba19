#pragma once

#include "engine/table_hours.hpp"

namespace tide {

// How long before a span a walk starts so that, by the span, it finds the very
// turning points (to the bit) of the walk from the start it stands in for. Two
// walks from different starts find a turning point a few millionths of an hour
// apart; the next search of each walks its own 1.5-hour steps from there, and
// its Newton refinement shrinks the difference at every full step until the
// two land on the same double; their states then being the same (the point,
// its acceleration as the reference rate), they walk on as one. That is seen,
// not proven: on days drawn at random over ten years the case's walks had
// met within 48 hours, but the general kernel's (whose last bits wander more
// from one time to the next) failed to meet on some days within 120 hours
// and met on all within 240. The agreement test checks this margin.
inline constexpr double WalkSettlingMargin = 240;  // hours

// Where a walk that lists events from `from` starts to find those of the walk
// from `walkStart`: there (or at `from` when that is earlier) when `from` is
// within the margin of it, else at the point of its 1.5-hour step grid at or
// before `from` minus the margin.
HoursSinceStart WalkStartNear(HoursSinceStart from, HoursSinceStart walkStart);

}  // namespace tide
