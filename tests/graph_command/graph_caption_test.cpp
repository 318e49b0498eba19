/*
 * Checks the caption lines written with a graph and the short unit names for its axis. Each test
 * builds a StationRecord through Station, changes the fields its case turns on and compares whole
 * lines of GraphCaption. The lines keep one order: the name, what the values are measured in and
 * from, then the dates with their clock. A subordinate station gets a line on its method straight
 * after the name, four lines instead of three, so an index into the caption depends on the kind of
 * record.
 */
#include "graph_command/graph_caption.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tide {
namespace {

// `kind` 0 stands for heights here and 1 for currents. Both azimuths are set for either kind,
// since a caption of heights leaves them out. The datum name, constituents and reference station
// are not set here; a test that needs them adds them to the record afterwards.
StationRecord Station(double kind, DisplayZone zone, ValueUnits units) {
  ResolvedStation resolved;
  resolved.name = "TEST HARBOUR";
  resolved.data.kind = kind;
  resolved.data.floodAzimuth = 313;
  resolved.data.ebbAzimuth = 133.5;
  return StationRecord{resolved, std::move(zone), std::move(units)};
}

// Both ends count: the caption reads "1 to 7 December 2026", with the month and year said once
// because the two dates share them.
const DateArguments Week{{2026, 12, 1}, {2026, 12, 7}};

TEST(GraphCaption, NamesTheStationTheDatumTheDatesAndTheClock) {
  StationRecord heights = Station(0, DisplayZone::StationTime(std::nullopt), {"feet", 1});
  // With no datum name the caption falls back to the station file's datum, and with no offset from
  // UTC it says only "local standard time".
  EXPECT_EQ(GraphCaption(heights, {}, Week),
            (std::vector<std::string>{"TEST HARBOUR",
                                      "Heights in feet above the chart datum of the station file",
                                      "1 to 7 December 2026, times in local standard time"}));
  heights.station.datumName = "MLLW";
  heights.units = {"metres", 0.3048};
  // The offset is in seconds: -5 * 3600 is -18000, printed as UTC-05:00.
  heights.zone = DisplayZone::StationTime(-5 * 3600);
  EXPECT_EQ(GraphCaption(heights, {}, Week)[1], "Heights in metres above chart datum (MLLW)");
  EXPECT_EQ(GraphCaption(heights, {}, Week)[2],
            "1 to 7 December 2026, times in local standard time, UTC-05:00");
}

// A subordinate station's caption says, under its name, which station its
// predictions come from and how.
TEST(GraphCaption, ASubordinateStationNamesItsReferenceAndTheMethod) {
  StationRecord tide = Station(0, DisplayZone::StationTime(-5 * 3600), {"feet", 1});
  tide.station.subordinate = SubordinateReference{"noaa/8443970", "Boston", false, nullptr, {}};
  const std::vector<std::string> caption = GraphCaption(tide, {}, Week);
  ASSERT_EQ(caption.size(), 4U);
  EXPECT_EQ(caption[0], "TEST HARBOUR");
  EXPECT_EQ(caption[1],
            "Predicted from Boston (noaa/8443970) by published time and height differences");
  // The current changes the wording of the second line from height differences to speed ratios;
  // the name and the identifier in brackets are laid out as before.
  StationRecord current = Station(1, DisplayZone::StationTime(-5 * 3600), {"knots", 1});
  current.station.subordinate =
      SubordinateReference{"noaa/EPT0003@11", "Estes Head", true, nullptr, {}};
  EXPECT_EQ(GraphCaption(current, {}, Week)[1],
            "Predicted from Estes Head (noaa/EPT0003@11) by published time differences and "
            "speed ratios");
}

// A catalogue station whose chart datum has no published offset gives its
// heights about mean sea level, and the caption says so rather than naming
// the datum as what they are above.
TEST(GraphCaption, HeightsWithoutADatumOffsetAreRelativeToMeanSeaLevel) {
  StationRecord heights = Station(0, DisplayZone::StationTime(-5 * 3600), {"feet", 1});
  // The flag outweighs the datum name: STND is set, yet it appears only in the remark on its
  // missing offset.
  heights.station.heightsFromMeanSeaLevel = true;
  heights.station.datumName = "STND";
  EXPECT_EQ(GraphCaption(heights, {}, Week)[1],
            "Heights in feet relative to mean sea level (chart datum STND has no published "
            "offset)");
  // Without a name there is no datum to remark on, so the whole bracket goes.
  heights.station.datumName.clear();
  EXPECT_EQ(GraphCaption(heights, {}, Week)[1], "Heights in feet relative to mean sea level");
}

// The general harmonic model's count is said only where it draws: a station of
// the 37 keeps its caption as it was.
TEST(GraphCaption, SaysHowManyConstituentsTheGeneralModelUsed) {
  StationRecord heights = Station(0, DisplayZone::StationTime(-5 * 3600), {"metres", 0.3048});
  heights.station.datumName = "LAT";
  heights.station.constituents = {{"M2", 1.0, 10}, {"S2", 0.3, 40}};
  EXPECT_EQ(GraphCaption(heights, {}, Week)[1], "Heights in metres above chart datum (LAT)");
  // MA2 brings in the general model, and with it the count. Four constituents are now listed, but
  // T3 is passed over, which leaves M2, S2 and MA2: 3.
  heights.station.constituents.push_back({"MA2", 0.1, 200});
  heights.station.constituents.push_back({"T3", 0.01, 20});  // unknown: not used
  EXPECT_EQ(GraphCaption(heights, {}, Week)[1],
            "Heights in metres above chart datum (LAT), from 3 constituents");
}

TEST(GraphCaption, ACurrentSaysWhichWayFloodAndEbbRun) {
  const StationRecord current = Station(1, DisplayZone::Utc(-5 * 3600), {"knots", 1});
  PredictionOptions utc;
  utc.utc = true;
  const std::vector<std::string> caption = GraphCaption(current, utc, Week);
  // A whole azimuth prints without decimals (313) and a fractional one keeps its half degree
  // (133.5).
  EXPECT_EQ(caption[1], "Currents in knots, flood 313\u00b0 above zero, ebb 133.5\u00b0 below");
  EXPECT_EQ(caption[2], "1 to 7 December 2026, times in UTC");
}

TEST(GraphCaption, ACivilZoneIsNamed) {
  PredictionOptions zoned;
  zoned.zone = "America/New_York";
  const StationRecord station =
      Station(0, DisplayZone::Named("America/New_York", -5 * 3600), {"feet", 1});
  const std::string civil =
      "1 to 7 December 2026, times in America/New_York civil time, daylight saving included";
  // The same record is captioned twice, with the zone named in the options and with default
  // options, and both must give this text.
  EXPECT_EQ(GraphCaption(station, zoned, Week)[2], civil);
  // A catalogue station's own zone, by default, is named the same way.
  EXPECT_EQ(GraphCaption(station, {}, Week)[2], civil);
}

TEST(UnitAbbreviation, ForTheAxis) {
  EXPECT_EQ(UnitAbbreviation({"feet", 1}), "ft");
  EXPECT_EQ(UnitAbbreviation({"metres", 0.3048}), "m");
  EXPECT_EQ(UnitAbbreviation({"knots", 1}), "kn");
}

}  // namespace
}  // namespace tide
