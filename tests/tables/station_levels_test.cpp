// The datum heights are written above, and the levels a station knows.
#include "tables/station_levels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace tide {
namespace {

// Levels are built in one of three ways, from a catalogue entry, a subordinate station or a
// station file, and ChooseLevel then picks one by name or explains its refusal. The two helpers
// below unwrap that either-or result for the tests. Heights here are measured from MLLW, hence its
// 0, and the entries stand in rising order, the order in which refusals must list them.
const std::vector<StationDatum> Boston{
    {"STND", -1.074}, {"MLLW", 0}, {"MSL", 1.586}, {"NAVD88", 1.678}, {"MHHW", 3.131}};

// An unexpected refusal is recorded as a failure with its message, and a default level is returned
// so that the test runs on instead of throwing from std::get.
LevelChoice Chosen(const StationLevels& levels, std::optional<std::string_view> name) {
  const auto choice = ChooseLevel(levels, name);
  if (const std::string* refusal = std::get_if<std::string>(&choice)) {
    ADD_FAILURE() << *refusal;
    return {};
  }
  return std::get<LevelChoice>(choice);
}

// If the name is accepted, the word "chosen" comes back, which matches no expected message and so
// fails the comparison.
std::string Refusal(const StationLevels& levels, std::string_view name) {
  const auto choice = ChooseLevel(levels, name);
  return std::holds_alternative<std::string>(choice) ? std::get<std::string>(choice) : "chosen";
}

TEST(ChooseLevel, TakesTheOwnDatumOrAnotherInAnyCaseWithItsHeight) {
  const StationLevels levels = CatalogueLevels("MLLW", Boston, 1.586, false);
  struct Case {
    std::optional<std::string_view> requested;
    std::string name;
    double height;
  };
  // No request selects the station's own datum at height 0. The name returned is the table's
  // spelling, not the one typed: "navd88" gives NAVD88.
  for (const Case& c : std::vector<Case>{{std::nullopt, "MLLW", 0},
                                         {"MSL", "MSL", 1.586},
                                         {"msl", "MSL", 1.586},
                                         {"navd88", "NAVD88", 1.678},
                                         {"STND", "STND", -1.074}}) {
    const LevelChoice level = Chosen(levels, c.requested);
    EXPECT_EQ(level.name, c.name);
    EXPECT_EQ(level.height, c.height);
  }
}

TEST(ChooseLevel, RefusesAnUnknownNameListingTheKnownOnesRising) {
  EXPECT_EQ(Refusal(CatalogueLevels("MLLW", Boston, 1.586, false), "LAT"),
            "--datum 'LAT' is not a datum of the station; it knows STND, MLLW, MSL, NAVD88, MHHW");
  // The file's datum is at 0 and MSL five feet above it, so MSL comes second.
  EXPECT_EQ(Refusal(FileLevels(5.0), "MLLW"),
            "--datum 'MLLW' is not a datum of the station; it knows the station file's datum, MSL");
}

TEST(CatalogueLevels, WithoutThePublishedTableKnowsTheChartDatumAndMeanSeaLevel) {
  // With an empty table, the mean sea level passed as the third argument is the only source for
  // MSL.
  const StationLevels levels = CatalogueLevels("LAT", {}, 3.781, false);
  EXPECT_EQ(levels.datum, "LAT");
  EXPECT_EQ(KnownLevelsText(levels), "LAT, MSL");
  EXPECT_EQ(Chosen(levels, "MSL").height, 3.781);
  // A table that lacks the chart datum cannot be related to the heights.
  EXPECT_EQ(
      KnownLevelsText(CatalogueLevels("STND", {{"MSL", 2}, {"MLLW", 1}}, std::nullopt, false)),
      "STND");
}

TEST(CatalogueLevels, HeightsFromMeanSeaLevelKnowMeanSeaLevelAlone) {
  // The last argument says that heights are counted from mean sea level. It overrides both the
  // chart datum STND and the full table, although that table lists MSL.
  const StationLevels levels = CatalogueLevels("STND", Boston, std::nullopt, true);
  EXPECT_EQ(levels.datum, "MSL");
  EXPECT_EQ(KnownLevelsText(levels), "MSL");
  EXPECT_EQ(Chosen(levels, std::nullopt).height, 0);
}

TEST(SubordinateLevels, KnowTheirChartDatumAloneAndSaySo) {
  const StationLevels levels = SubordinateLevels("MLLW");
  EXPECT_EQ(Chosen(levels, std::nullopt).name, "MLLW");
  EXPECT_EQ(Chosen(levels, "mllw").height, 0);
  // The reason in brackets belongs to subordinate stations; the refusals above end after the list.
  EXPECT_EQ(Refusal(levels, "MSL"),
            "--datum 'MSL' is not a datum of the station; it knows MLLW (no other datum is "
            "published for a subordinate station)");
}

TEST(FileLevels, MeanSeaLevelIsZ0FeetAboveTheFilesDatum) {
  const StationLevels levels = FileLevels(5.0);
  EXPECT_EQ(levels.datum, StationFileDatum);
  // Z0 is in feet and the level in metres: 5 ft becomes 1.524 m.
  EXPECT_DOUBLE_EQ(Chosen(levels, "MSL").height, 5.0 * 0.3048);
  EXPECT_EQ(Chosen(levels, std::nullopt).name, StationFileDatum);
  // A file whose mean level is below its datum lists it first.
  EXPECT_EQ(KnownLevelsText(FileLevels(-1.0)), "MSL, the station file's datum");
}

}  // namespace
}  // namespace tide
