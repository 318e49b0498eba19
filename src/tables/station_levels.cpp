/*
 * Builds the list of levels a station knows and picks one from it by name. Each of the three
 * builders puts the station's own datum among the known levels, and ChooseLevel depends on that
 * when no level is requested. Heights are in metres throughout, and a refusal lists the names
 * through KnownLevelsText.
 */
#include "tables/station_levels.hpp"

#include <algorithm>
#include <cctype>

#include "core/metres_per_foot.hpp"

namespace tide {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
  // The casts matter too: toupper is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

void SortRising(std::vector<StationDatum>& levels) {
  std::stable_sort(levels.begin(), levels.end(), [](const StationDatum& a, const StationDatum& b) {
    return a.height < b.height;
  });
}

std::string Shown(std::string_view name) {
  return name == StationFileDatum ? "the station file's datum" : std::string(name);
}

}  // namespace

StationLevels CatalogueLevels(const std::string& chartDatum, std::vector<StationDatum> published,
                              std::optional<double> z0, bool fromMeanSeaLevel) {
  // This case comes first: the published levels and `z0` are then ignored.
  if (fromMeanSeaLevel) return StationLevels{"MSL", {StationDatum{"MSL", 0}}};
  // The published table is used only if it lists the chart datum under exactly this name;
  // otherwise it is dropped whole.
  const bool chartPublished =
      std::any_of(published.begin(), published.end(),
                  [&](const StationDatum& d) { return d.name == chartDatum; });
  if (!chartPublished) {
    // Without the source's table the catalogue still knows its own two.
    published.clear();
    published.push_back(StationDatum{chartDatum, 0});
    // A chart datum that is itself "MSL" is already in the list, and without `z0` the chart datum
    // stands alone.
    if (z0 && chartDatum != "MSL") published.push_back(StationDatum{"MSL", *z0});
  }
  SortRising(published);
  return StationLevels{chartDatum, std::move(published)};
}

StationLevels SubordinateLevels(const std::string& chartDatum) {
  // The third member is the reason ChooseLevel adds in brackets when it refuses a name.
  return StationLevels{chartDatum,
                       {StationDatum{chartDatum, 0}},
                       "no other datum is published for a subordinate station"};
}

StationLevels FileLevels(double z0Feet) {
  // The offset comes in feet and is stored in metres: 10 feet give about 3.05.
  std::vector<StationDatum> known{StationDatum{std::string(StationFileDatum), 0},
                                  StationDatum{"MSL", z0Feet * MetresPerFoot}};
  SortRising(known);
  return StationLevels{std::string(StationFileDatum), std::move(known)};
}

std::variant<LevelChoice, std::string> ChooseLevel(const StationLevels& levels,
                                                   std::optional<std::string_view> requested) {
  const std::string_view wanted = requested.value_or(levels.datum);
  for (const StationDatum& level : levels.known) {
    // Returns the station's own spelling, so a request for "mllw" gives "MLLW". The first match
    // wins.
    if (SameName(level.name, wanted)) return LevelChoice{level.name, level.height};
  }
  return "--datum '" + std::string(wanted) + "' is not a datum of the station; it knows " +
         KnownLevelsText(levels) + (levels.why.empty() ? "" : " (" + levels.why + ")");
}

std::string KnownLevelsText(const StationLevels& levels) {
  std::string text;
  for (const StationDatum& level : levels.known) {
    if (!text.empty()) text += ", ";
    text += Shown(level.name);
  }
  return text;
}

}  // namespace tide
