#include "catalogue/station_search.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/great_circle.hpp"
#include "catalogue/shipped_catalogue.hpp"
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

TEST(SearchWords, DropsRepeatedWordsWhateverTheirCaseOrAccents) {
  EXPECT_EQ(SearchWords({"São", "sao PAULO", "paulo", "Sao"}), (Ids_{"sao", "paulo"}));
  const Catalogue catalogue = Small();
  // Ten thousand times the same word is the search for one word.
  EXPECT_EQ(Found(catalogue, std::vector<std::string>(10000, "harbour")),
            Found(catalogue, {"harbour"}));
}

TEST(SearchWords, MoreThan32DifferentWordsAreRefused) {
  std::vector<std::string> words;
  for (int i = 0; i < 32; ++i) words.push_back("w" + std::to_string(i));
  words.push_back("W0");  // the 33rd word, but not a new one
  EXPECT_EQ(SearchWordsProblem(words), std::nullopt);
  words.push_back("w32 w33");
  ASSERT_TRUE(SearchWordsProblem(words).has_value());
  EXPECT_EQ(*SearchWordsProblem(words), "the search has 34 different words: give at most 32");
  const Catalogue catalogue = Small();
  EXPECT_THROW(FindStations(catalogue, StationQuery{words, std::nullopt, std::nullopt}),
               std::invalid_argument);
}

TEST(FindStations, PutsNameMatchesAndWholeWordsFirst) {
  const Catalogue catalogue = Small();
  // In a/1 "paulo" is a word of the name; in a/3 only of the locality.
  EXPECT_EQ(Found(catalogue, {"paulo"}), (Ids_{"a/1", "a/3"}));
  // "sao" is in a/1's name, only in a/2's locality.
  EXPECT_EQ(Found(catalogue, {"sao"}), (Ids_{"a/1", "a/2"}));
  // a/3's name begins with "Harbour"; the others hold it as a word: then by name.
  EXPECT_EQ(Found(catalogue, {"harbour"}), (Ids_{"a/3", "a/2", "a/1"}));
  // Inside a word in all three names: tide before current, then by name.
  EXPECT_EQ(Found(catalogue, {"arbo"}), (Ids_{"a/2", "a/1", "a/3"}));
}

TEST(FindStations, MatchesIdsAndCountriesAndFiltersByKind) {
  const Catalogue catalogue = Small();
  EXPECT_EQ(Found(catalogue, {"b/sp1"}), (Ids_{"b/SP1"}));
  // Inside a name before anywhere else; elsewhere the country's whole word
  // before a part of a locality.
  EXPECT_EQ(Found(catalogue, {"au"}), (Ids_{"a/1", "b/SP1", "a/3"}));
  StationQuery query{{"harbour"}, std::nullopt, CatalogueKind::Current};
  EXPECT_EQ(Ids(FindStations(catalogue, query)), (Ids_{"a/3"}));
  query.kind = CatalogueKind::Tide;
  EXPECT_EQ(Ids(FindStations(catalogue, query)), (Ids_{"a/2", "a/1"}));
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
    const std::vector<StationMatch> matches = FindStations(testing::ShippedCatalogue(), query);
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
  const std::vector<StationMatch> matches = FindStations(testing::ShippedCatalogue(), query);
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

// The ranking on the shipped catalogue, the first ids of each answer. The
// first two rows are the cases measured before the ranking (Boston Light came
// third, after two currents; North Sydney, Nova Scotia, before Sydney's).
TEST(FindStations, RanksExactNamesThenPrefixesThenWordsThenSubstrings) {
  const struct {
    std::vector<std::string> words;
    std::vector<std::string> first;
  } cases[] = {
      {{"boston", "light"}, {"noaa/8444162"}},
      {{"sydney"},
       {"ticon/sydney_fort_denison-60370-aus-bom", "ticon/sydney_port_jackson-213470-aus-bom",
        "ticon/north_sydney-612-can-meds"}},
      // Exact, then prefixes (tide first), then the name as a word, then elsewhere.
      {{"Boston"}, {"noaa/8443970", "noaa/8444162", "noaa/BOS1113", "noaa/BOS1111"}},
      // The agency's station before TICON's of the same name.
      {{"kahului"}, {"noaa/1615680", "ticon/kahului-059-usa-uhslc_fd"}},
      {{"HONOLULU"}, {"noaa/1612340", "ticon/honolulu_kewalo-026a-usa-uhslc_rq"}},
      // "current" asks for currents first, and a current station meets the word.
      {{"boston", "current"}, {"noaa/BOS1113", "noaa/BOS1111"}},
      // A word outside the name ranks after the name's match.
      {{"boston", "ma"}, {"noaa/8443970", "noaa/8444162"}},
      {{"brest"}, {"ticon/brest-822-fra-uhslc_fd"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> found = Found(testing::ShippedCatalogue(), c.words);
    ASSERT_GE(found.size(), c.first.size()) << c.words[0];
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.begin() + c.first.size()), c.first)
        << c.words[0];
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
