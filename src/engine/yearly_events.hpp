#pragma once

#include <functional>
#include <vector>

#include "engine/tide_model.hpp"

namespace tide {

// The UTC calendar year of a time on the command line's axis (hours since
// 1970-01-01 00:00 UTC), and 00:00 UTC of 1 January of a year on it.
int UtcYearOf(double t);
double UtcYearStart(int year);

// The events of one UTC year's model at or after `from` (00:00 UTC of 1
// January, or later in the year for the first year of a span) through its
// walk's overrun past `until`, which is at most the next New Year: those of
// its walk from New Year (or from the model's hour 0 when that is earlier).
// The walk must be the same whatever `until` is: a shorter one gives the first
// events of a longer one.
using YearWalk = std::function<std::vector<TideEvent>(int year, double from, double until)>;

// TideModel::Events for a model that changes at every New Year (UTC): each
// year's walk keeps the events it finds on its side of New Year; a turning
// point that both years find on their own side (listed twice) is kept once,
// the earlier year's, and one that each finds on the other's side (lost) is
// taken from the earlier year's walk; slack water likewise. Turning points then
// alternate across New Year as within a year.
std::vector<TideEvent> JoinYearWalks(double from, double to, const YearWalk& walk);

// The same events handed to `take` as each year's join with the next settles
// them (all but the last turning point before the New Year and what follows
// it), so that no more than about a year of them is held at a time.
void JoinYearWalks(double from, double to, const YearWalk& walk, const TideModel::EventParts& take);

}  // namespace tide
