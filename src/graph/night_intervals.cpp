#include "graph/night_intervals.hpp"

#include <algorithm>
#include <cmath>

namespace tide {
namespace {

// Daylight of the UTC dates around [from, to], in picture time, in order.
std::vector<TimeInterval> DaylightSpans(GeoPosition place, double julianDayAtZero, double from,
                                        double to) {
  const auto pictureTime = [&](double julianDay) { return (julianDay - julianDayAtZero) * 24; };
  const double firstDate = std::floor(julianDayAtZero + from / 24 - 0.5) - 0.5;
  const double lastDate = std::floor(julianDayAtZero + to / 24 - 0.5) + 0.5;
  std::vector<TimeInterval> daylight;
  // A date before and after: far from Greenwich a date's daylight reaches
  // into the UTC dates on either side.
  for (double date = firstDate - 1; date <= lastDate + 1; ++date) {
    const SolarDay day = ComputeSolarDay(date, place);
    const double midnight = pictureTime(date);
    if (day.daylight == Daylight::RisesAndSets)
      daylight.push_back({midnight + day.sunrise, midnight + day.sunset});
    else if (day.daylight == Daylight::AllDay)  // overlapping its neighbours: no slivers
      daylight.push_back({midnight + day.sunrise - 12.5, midnight + day.sunrise + 12.5});
  }
  std::sort(daylight.begin(), daylight.end(),
            [](const TimeInterval& a, const TimeInterval& b) { return a.from < b.from; });
  return daylight;
}

}  // namespace

std::vector<TimeInterval> NightIntervals(GeoPosition place, double julianDayAtZero, double from,
                                         double to) {
  std::vector<TimeInterval> nights;
  double dark = from;  // the night that is open runs from here
  for (const TimeInterval& day : DaylightSpans(place, julianDayAtZero, from, to)) {
    if (day.from > dark) nights.push_back({dark, std::min(day.from, to)});
    dark = std::max(dark, day.to);
    if (dark >= to) break;
  }
  if (dark < to) nights.push_back({dark, to});
  std::erase_if(nights, [](const TimeInterval& n) { return n.to <= n.from; });
  return nights;
}

}  // namespace tide
