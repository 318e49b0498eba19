/*
 * Checks the steps that turn a search's typed options into values: a kind's name, a position cut
 * at its comma, the bounds of the globe, the number of matches shown and a position typed as two
 * words. Each test hands literal input to the function under test, so no catalogue file is needed.
 * Names and positions that cannot be read come back as an empty optional, whereas for a coordinate
 * the empty optional means it is good and a text says what is wrong.
 */
#include "catalogue/search_options.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tide {
namespace {

TEST(SearchOptions, NamesTheTwoKindsBothWays) {
  EXPECT_EQ(KindName(CatalogueKind::Tide), "tide");
  EXPECT_EQ(KindName(CatalogueKind::Current), "current");
  EXPECT_EQ(KindNamed("tide"), CatalogueKind::Tide);
  EXPECT_EQ(KindNamed("current"), CatalogueKind::Current);
  // The match is exact: a plural, a capital or a leading blank makes it another word.
  for (const std::string_view wrong : {"", "tides", "Tide", "currents", " tide"}) {
    EXPECT_EQ(KindNamed(wrong), std::nullopt) << wrong;
  }
}

TEST(SearchOptions, CutsAPositionAtItsFirstComma) {
  using Parts = std::pair<std::string, std::string>;
  EXPECT_EQ(PositionParts("42.35,-71.05"), (Parts{"42.35", "-71.05"}));
  EXPECT_EQ(PositionParts(",5"), (Parts{"", "5"}));
  // Later commas stay in the second part, and an empty part is passed on; only a text with no
  // comma gives nothing.
  EXPECT_EQ(PositionParts("1,2,3"), (Parts{"1", "2,3"}));
  EXPECT_EQ(PositionParts("42.35"), std::nullopt);
}

TEST(SearchOptions, FindsACoordinateOffTheGlobe) {
  // Each ordered comparison with NaN is false, so a check asking only "below -90 or above 90"
  // would let it pass.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The bounds themselves are allowed. Latitude is judged first: 100,200 breaks both ranges but
  // reports the latitude.
  const struct {
    double latitude, longitude;
    std::optional<std::string_view> fault;
  } cases[] = {
      {90, 180, std::nullopt},
      {-90, -180, std::nullopt},
      {0, 0, std::nullopt},
      {90.001, 0, "has a latitude outside -90..90"},
      {-91, 0, "has a latitude outside -90..90"},
      {nan, 0, "has a latitude outside -90..90"},
      {0, 180.5, "has a longitude outside -180..180"},
      {0, -181, "has a longitude outside -180..180"},
      {0, nan, "has a longitude outside -180..180"},
      {100, 200, "has a latitude outside -90..90"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionFault(c.latitude, c.longitude), c.fault) << c.latitude << "," << c.longitude;
  }
}

TEST(SearchOptions, ShowsAtMostTheLimitAndAllForZero) {
  // A limit of 0 means no limit, not no matches; otherwise the smaller number wins.
  EXPECT_EQ(ShownMatches(50, DefaultMatchLimit), 20u);
  EXPECT_EQ(ShownMatches(5, 20), 5u);
  EXPECT_EQ(ShownMatches(50, 0), 50u);
  EXPECT_EQ(ShownMatches(0, 3), 0u);
}

// An unquoted position after --near is one word when its second word is a
// longitude that completes it; everything else is left as typed.
TEST(SearchOptions, JoinsAPositionTypedAsTwoWordsAfterNear) {
  using Words = std::vector<std::string>;
  const struct {
    Words typed, read;
  } cases[] = {
      {{"--near", "48.38N", "4.49W"}, {"--near", "48.38N 4.49W"}},
      {{"--near", "48.38", "-4.49", "--limit", "3"}, {"--near", "48.38 -4.49", "--limit", "3"}},
      {{"brest", "--near", "48.38,", "-4.49"}, {"brest", "--near", "48.38, -4.49"}},
      {{"--near=48.38n", "4.49w"}, {"--near=48.38n 4.49w"}},
      {{"--near", "48.38S", "174.8E", "wharf"}, {"--near", "48.38S 174.8E", "wharf"}},
      // A position in one word already, and words that are no longitude.
      {{"--near", "48.38,-4.49", "5"}, {"--near", "48.38,-4.49", "5"}},
      {{"--near", "48.38N", "brest"}, {"--near", "48.38N", "brest"}},
      {{"--near", "48.38", "8443970"}, {"--near", "48.38", "8443970"}},
      {{"--near", "48.38N", "4.49"}, {"--near", "48.38N", "4.49"}},
      {{"--near", "4.49W", "48.38N"}, {"--near", "4.49W", "48.38N"}},
      {{"--near", "48.38N", "4.49N"}, {"--near", "48.38N", "4.49N"}},
      {{"--near", "48.38"}, {"--near", "48.38"}},
      {{"--near"}, {"--near"}},
      {{"48.38N", "4.49W"}, {"48.38N", "4.49W"}},
      {{"--", "--near", "48.38N", "4.49W"}, {"--", "--near", "48.38N", "4.49W"}},
      {{"--nearby", "48.38N", "4.49W"}, {"--nearby", "48.38N", "4.49W"}},
  };
  for (const auto& c : cases) {
    std::string typed;
    // Brackets keep the word boundaries visible, since joined and separate words would print
    // alike.
    for (const std::string& word : c.typed) typed += "[" + word + "]";
    EXPECT_EQ(JoinNearPosition(c.typed), c.read) << typed;
  }
}

}  // namespace
}  // namespace tide
