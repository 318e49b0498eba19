#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/station_datums.hpp"

namespace tide {

// The name the outputs give the datum of a station data file, which the file
// does not name.
inline constexpr std::string_view StationFileDatum = "station file";

// Where a station's predicted heights are measured from, and the other
// levels it knows: each with its height in metres above that datum (the
// datum itself at 0), in rising order.
struct StationLevels {
  std::string datum;  // "MLLW", "LAT", "MSL", or StationFileDatum
  std::vector<StationDatum> known;
  std::string why = {};  // why no other level is known, where that needs saying
};

// A catalogue tide station's: heights above `chartDatum`, the levels its
// source publishes (`published`, metres above the chart datum), else the
// chart datum and mean sea level at `z0` above it. Heights that are relative
// to mean sea level (`fromMeanSeaLevel`: a chart datum without a published
// offset) know mean sea level alone.
StationLevels CatalogueLevels(const std::string& chartDatum, std::vector<StationDatum> published,
                              std::optional<double> z0, bool fromMeanSeaLevel);

// A subordinate tide station's: its differences give heights above its own
// chart datum, and its source publishes no other level for it (those the
// catalogue's database lends it are its reference's).
StationLevels SubordinateLevels(const std::string& chartDatum);

// A station data file's: its own datum and mean sea level `z0Feet` above it.
StationLevels FileLevels(double z0Feet);

// The level heights are written above: its name as the station spells it and
// its height in metres above the station's datum, to be subtracted.
struct LevelChoice {
  std::string name;
  double height = 0;
};

// The level `requested` names (any letter case), or the station's own datum
// when nothing is requested; a name the station does not know gives the one
// line of the refusal, listing the levels it knows.
std::variant<LevelChoice, std::string> ChooseLevel(const StationLevels& levels,
                                                   std::optional<std::string_view> requested);

// "MLLW, MLW, MSL" (a station file's own datum as "the station file's datum").
std::string KnownLevelsText(const StationLevels& levels);

}  // namespace tide
