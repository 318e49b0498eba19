#pragma once

#include <functional>
#include <vector>

#include "calendar/day_number.hpp"

namespace tide {

// Picture time t is the picture's own axis: hours since 00:00 local standard
// time of the first date, a uniform scale (the graph command places instants
// on it). The displayed clock (standard time, UTC or a civil zone with
// daylight saving) differs from it by a shift in hours that is constant
// between the zone's changes.
using ClockShift = std::function<double(double t)>;

// Picture times in [from, to] where the displayed clock, counted in hours from
// 00:00 of the first date, is a whole multiple of everyHours (24: the
// midnights). A clock time skipped by a change to daylight saving falls at
// the moment of the change; one repeated by the change back counts once.
std::vector<double> ClockTimes(double from, double to, double everyHours, const ClockShift& shift);

// The hours from 1, 2, 3, 6 and 12 that leave at least minimumPixels between
// marks, smallest first; 0 when even 12 hours are closer than that.
int ChooseHourStep(double pixelsPerHour, double minimumPixels);

// A day of the displayed clock: the picture time of its midnight and its date.
struct GraphDay {
  double start = 0;
  DayNumber date = 0;
};

// A whole hour of the displayed clock.
struct ClockMark {
  double t = 0;
  int hour = 0;  // 0..23
};

// The days that the displayed clock starts in [from, to], the first one
// being firstDate; and every whole hour in between.
std::vector<GraphDay> DisplayedDays(double from, double to, DayNumber firstDate,
                                    const ClockShift& shift);
std::vector<ClockMark> DisplayedHours(double from, double to, const ClockShift& shift);

}  // namespace tide
