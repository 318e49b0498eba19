/*
 * Reads which sky events are wanted and lists them over a span of time. SkyEventsBetween turns the
 * span into day numbers, the scale the sun and moon functions work in, merges their lists, sorts
 * them and turns the times back into instants. ReadSkyChoice answers with a choice or a message,
 * so its caller must look which one it holds.
 */
#include "tables/sky_rows.hpp"

#include <algorithm>

#include "calendar/day_number.hpp"

namespace tide {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

double JulianDayOf(UtcInstant t) {
  // The instant's count is in hours, hence the 24; InstantOfJulianDay undoes exactly this.
  return UnixEpochDayNumber + t.time_since_epoch().count() / 24;
}

UtcInstant InstantOfJulianDay(double julianDay) {
  return UtcInstant(UtcHours((julianDay - UnixEpochDayNumber) * 24));
}

}  // namespace

std::variant<SkyChoice, std::string> ReadSkyChoice(std::string_view text) {
  SkyChoice choice;
  std::size_t at = 0;
  while (true) {
    const std::size_t comma = text.find(',', at);
    const std::string_view word =
        Trimmed(text.substr(at, comma == std::string_view::npos ? text.npos : comma - at));
    // A repeated word just sets its flag again. An empty word matches neither name, so "" and
    // "sun," are refused.
    if (word == "sun") {
      choice.sun = true;
    } else if (word == "moon") {
      choice.moon = true;
    } else {
      return "--with '" + std::string(text) + "' is not sun, moon or sun,moon";
    }
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return choice;
}

std::vector<TimedSkyEvent> SkyEventsBetween(const SkyChoice& choice, GeoPosition place,
                                            UtcInstant from, UtcInstant to) {
  const double first = JulianDayOf(from), last = JulianDayOf(to);
  std::vector<SkyEvent> events;
  if (choice.sun) events = SunEvents(place, first, last);
  if (choice.moon) {
    for (const std::vector<SkyEvent>& more :
         {MoonEvents(place, first, last), MoonPhases(first, last)}) {
      events.insert(events.end(), more.begin(), more.end());
    }
  }
  // Each source adds its events in a block, so the joined list needs sorting. At equal times the
  // order of adding stays: sun, then moonrise and moonset, then phases.
  std::stable_sort(events.begin(), events.end(),
                   [](const SkyEvent& a, const SkyEvent& b) { return a.julianDay < b.julianDay; });
  std::vector<TimedSkyEvent> timed;
  for (const SkyEvent& e : events) timed.push_back({InstantOfJulianDay(e.julianDay), e.kind});
  return timed;
}

}  // namespace tide
