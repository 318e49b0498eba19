#pragma once

#include "calendar/civil_date.hpp"
#include "calendar/day_number.hpp"
#include "station_service/display_zone.hpp"

namespace tide {

// Turns a listing's hours (since its hour 0, `listingStart`) into readings of
// the display clock: to the second for files, to the minute for people.
class ListingClock {
 public:
  ListingClock(EpochSeconds listingStart, const DisplayZone& zone)
      : listingStart_(listingStart), zone_(zone) {}

  // The nearest second.
  ZonedTime ToSecond(HoursSinceStart t) const;
  // To the minute as the dialog prints a turning point: 0.00833 hours added,
  // then cut to the minute.
  ZonedTime ToMinute(HoursSinceStart t) const;

  EpochSeconds ListingStart() const { return listingStart_; }
  const DisplayZone& Zone() const { return zone_; }

 private:
  EpochSeconds listingStart_;  // station-time seconds of hour 0
  const DisplayZone& zone_;
};

}  // namespace tide
