/*
 * Tables of stations and options, each with the clock or the units it must lead to. Clocks are
 * compared by their description, which tells a named zone from a bare offset and from an unknown
 * one.
 */
#include "station_service/station_clock.hpp"

#include <gtest/gtest.h>

#include <string>

#include "command_kit/command_errors.hpp"
#include "station_service/value_units.hpp"

namespace tide {
namespace {

// The zone and offset are New York's whatever the id, so in the units test the catalogue stations
// differ by id alone.
ResolvedStation Catalogued(const char* id) {
  ResolvedStation station;
  station.catalogueId = id;
  station.timeZone = "America/New_York";
  station.standardOffsetHours = -5;
  return station;
}

// A station file recognised as a catalogue station: it has the id, zone and offset, yet fromFile
// must still decide its default clock.
ResolvedStation AddedFile() {
  ResolvedStation station = Catalogued("noaa/8443970");
  station.fromFile = true;
  return station;
}

// The clock each kind of station gets by default and with each option, as
// the heading describes it.
TEST(ChooseDisplayZone, GivesACatalogueStationItsCivilTimeAndAFileItsStandardTime) {
  StationRequest standard;
  standard.standardTime = true;
  StationRequest utc;
  utc.utc = true;
  StationRequest own;
  own.utcOffsetHours = -5;
  const struct {
    ResolvedStation station;
    StationRequest options;
    const char* clock;
  } cases[] = {
      {Catalogued("noaa/8443970"), {}, "America/New_York"},
      {Catalogued("noaa/8443970"), standard, "UTC-05:00"},
      {Catalogued("noaa/8443970"), utc, "UTC"},
      {AddedFile(), {}, "local standard time"},  // a file keeps the dialog's clock
      {AddedFile(), standard, "local standard time"},
      {AddedFile(), utc, "UTC"},  // its offset known, it can be shown in UTC
      {ResolvedStation{}, {}, "local standard time"},
      {ResolvedStation{}, own, "UTC-05:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseDisplayZone(c.options, c.station).Description(), c.clock)
        << c.station.catalogueId.value_or("file") << " " << c.clock;
  }
  // Neither the station nor the request gives an offset, so its standard time cannot be turned
  // into UTC. AddedFile() above passes because it carries -5.
  EXPECT_THROW(ChooseDisplayZone(utc, ResolvedStation{}), UsageError);
}

TEST(ChooseUnits, GivesHeightsInTheStationsOwnUnits) {
  StationRequest feet;
  feet.units = "feet";
  // Units asked for win over the station's own, as the Brest row with feet shows.
  const struct {
    ResolvedStation station;
    StationRequest options;
    const char* units;
  } cases[] = {
      {Catalogued("noaa/8443970"), {}, "feet"},
      {Catalogued("ticon/brest-822-fra-uhslc_fd"), {}, "metres"},
      {Catalogued("kartverket/AES"), {}, "metres"},
      {Catalogued("ticon/brest-822-fra-uhslc_fd"), feet, "feet"},
      {ResolvedStation{}, {}, "feet"},  // a station file's values are feet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseUnits(c.options, c.station).name, c.units)
        << c.station.catalogueId.value_or("file");
  }
}

}  // namespace
}  // namespace tide
