#include "catalogue/station_search.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/great_circle.hpp"
#include "catalogue_rows.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

Catalogue Small() {
  const struct {
    const char *id, *name, *locality, *region, *country, *kind;
  } rows[] = {
      {"a/1", "São Paulo Harbour", "Santos", "São Paulo", "BR", "tide"},
      {"a/2", "Port Harbour", "Sao Vicente", "", "BR", "tide"},
      {"a/3", "Harbour Entrance", "Paulo Afonso", "Bahia", "BR", "current"},
      {"b/SP1", "Outer Reef", "", "", "AU", "tide"},
  };
  std::string text = CatalogueHeader();
  for (const auto& r : rows) {
    CatalogueRowValues row;
    row.id = r.id;
    row.name = r.name;
    row.locality = r.locality;
    row.region = r.region;
    row.country = r.country;
    row.kind = r.kind;
    text += row.Line();
  }
  return ParseCatalogue(text, "small.csv");
}

std::vector<std::string> Ids(const std::vector<StationMatch>& matches) {
  std::vector<std::string> ids;
  for (const StationMatch& m : matches) ids.push_back(m.station->id);
  return ids;
}

std::vector<std::string> Found(const Catalogue& catalogue, std::vector<std::string> words) {
  return Ids(FindStations(catalogue, StationQuery{std::move(words), std::nullopt, std::nullopt}));
}

using Ids_ = std::vector<std::string>;

TEST(FindStations, NeedsEveryWordInAnyOrderWithoutCaseOrAccents) {
  const Catalogue catalogue = Small();
  EXPECT_EQ(Found(catalogue, {"sao", "paulo"}), (Ids_{"a/1"}));
  EXPECT_EQ(Found(catalogue, {"PAULO", "São"}), (Ids_{"a/1"}));
  EXPECT_EQ(Found(catalogue, {"são paulo"}), (Ids_{"a/1"}));  // one argument of two words
  EXPECT_EQ(Found(catalogue, {"harbour", "reef"}), (Ids_{}));
  EXPECT_EQ(Found(catalogue, {"nowhere"}), (Ids_{}));
}

TEST(FindStations, PutsNameMatchesAndWholeWordsFirst) {
  const Catalogue catalogue = Small();
  // In a/1 "paulo" is a word of the name; in a/3 only of the locality.
  EXPECT_EQ(Found(catalogue, {"paulo"}), (Ids_{"a/1", "a/3"}));
  // "sao" is in a/1's name, only in a/2's locality.
  EXPECT_EQ(Found(catalogue, {"sao"}), (Ids_{"a/1", "a/2"}));
  // All three have "Harbour" in the name as a whole word: then by name.
  EXPECT_EQ(Found(catalogue, {"harbour"}), (Ids_{"a/3", "a/2", "a/1"}));
  // Inside a word counts least.
  EXPECT_EQ(Found(catalogue, {"arbo"}), (Ids_{"a/3", "a/2", "a/1"}));
}

TEST(FindStations, MatchesIdsAndCountriesAndFiltersByKind) {
  const Catalogue catalogue = Small();
  EXPECT_EQ(Found(catalogue, {"b/sp1"}), (Ids_{"b/SP1"}));
  // The country as a whole word before "au" inside a name, then inside a locality.
  EXPECT_EQ(Found(catalogue, {"au"}), (Ids_{"b/SP1", "a/1", "a/3"}));
  StationQuery query{{"harbour"}, std::nullopt, CatalogueKind::Current};
  EXPECT_EQ(Ids(FindStations(catalogue, query)), (Ids_{"a/3"}));
  query.kind = CatalogueKind::Tide;
  EXPECT_EQ(Ids(FindStations(catalogue, query)), (Ids_{"a/2", "a/1"}));
}

const Catalogue& Shipped() {
  static const Catalogue catalogue =
      ReadCatalogue(std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName);
  return catalogue;
}

// Positions of the NOAA gauges themselves: each is its own nearest station.
TEST(FindStations, NearAPositionPutsTheNearestFirstWithItsDistance) {
  const struct {
    double latitude, longitude;
    const char* nearest;
  } cases[] = {
      {42.3539, -71.0503, "noaa/8443970"},   // Boston
      {47.6026, -122.3393, "noaa/9447130"},  // Seattle
      {30.4044, -87.2112, "noaa/8729840"},   // Pensacola
  };
  for (const auto& c : cases) {
    const StationQuery query{{}, std::make_pair(c.latitude, c.longitude), CatalogueKind::Tide};
    const std::vector<StationMatch> matches = FindStations(Shipped(), query);
    ASSERT_FALSE(matches.empty());
    EXPECT_EQ(matches[0].station->id, c.nearest);
    EXPECT_LT(*matches[0].distanceKm, 0.1);
    for (std::size_t i = 1; i < matches.size(); ++i) {
      ASSERT_LE(*matches[i - 1].distanceKm, *matches[i].distanceKm);
    }
  }
}

TEST(FindStations, NearAPositionWithWordsKeepsOnlyTheMatches) {
  // From Seattle, the Boston reference stations are far, and all in order of
  // distance (subordinate stations named Boston are elsewhere too).
  const StationQuery query{{"boston"}, std::make_pair(47.6026, -122.3393), std::nullopt};
  const std::vector<StationMatch> matches = FindStations(Shipped(), query);
  ASSERT_GE(matches.size(), 2u);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const StationMatch& m = matches[i];
    if (i > 0) {
      EXPECT_LE(*matches[i - 1].distanceKm, *m.distanceKm);
    }
    if (m.station->subordinate) continue;
    EXPECT_GT(*m.distanceKm, 3900) << m.station->id;
    EXPECT_LT(*m.distanceKm, 4100) << m.station->id;
  }
}

TEST(GreatCircleKm, GivesKnownDistances) {
  // A quarter of a meridian; a degree of the equator, also across the date
  // line; Boston to Seattle (the haversine on the mean radius, worked out by
  // hand in double precision: 4001.62 km).
  EXPECT_NEAR(GreatCircleKm(0, 0, 90, 0), EarthRadiusKm * 3.14159265358979 / 2, 1e-6);
  EXPECT_NEAR(GreatCircleKm(0, 0, 0, 1), 111.195, 0.001);
  EXPECT_NEAR(GreatCircleKm(0, 179.5, 0, -179.5), 111.195, 0.001);
  EXPECT_NEAR(GreatCircleKm(42.3539, -71.0503, 47.6026, -122.3393), 4001.62, 0.01);
}

}  // namespace
}  // namespace tide
