#pragma once

#include "calendar/civil_date.hpp"
#include "calendar/utc_instant.hpp"
#include "station_service/display_zone.hpp"

namespace tide {

// Turns a listing's instants into readings of the display clock: to the
// second for files, to the minute for people. A listing rounds its instants
// counted in hours from its hour zero (`hourZero`, a whole second: 00:00 of
// the station's standard time of its first day, or the epoch), so that a
// time falls on the same second and minute whatever else is listed.
class ListingClock {
 public:
  ListingClock(UtcSecond hourZero, const DisplayZone& zone) : hourZero_(hourZero), zone_(zone) {}

  // The nearest second.
  ZonedTime ToSecond(UtcInstant t) const;
  UtcSecond NearestSecond(UtcInstant t) const;
  // To the minute as the dialog prints a turning point: 0.00833 hours added,
  // then cut to the minute.
  ZonedTime ToMinute(UtcInstant t) const;

  UtcSecond HourZero() const { return hourZero_; }
  const DisplayZone& Zone() const { return zone_; }

 private:
  // Hours from hour zero.
  double HoursOf(UtcInstant t) const { return (t - UtcInstant(hourZero_)).count(); }

  UtcSecond hourZero_;
  const DisplayZone& zone_;
};

}  // namespace tide
