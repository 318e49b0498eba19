// Facts about the committed catalogue as the generator wrote it.
#include "catalogue/shipped_catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "catalogue/catalogue.hpp"

namespace tide {
namespace {

TEST(ShippedCatalogue, EveryRowParsesWithAUniqueIdInOrder) {
  // ReadCatalogue refuses a damaged row and ids out of order or repeated.
  const Catalogue& catalogue = testing::ShippedCatalogue();
  EXPECT_GT(catalogue.stations.size(), 4000u);
  // The set repeats the uniqueness check without relying on the reader's own refusal, and names
  // the id at fault.
  std::set<std::string> ids;
  for (const CatalogueStation& s : catalogue.stations) EXPECT_TRUE(ids.insert(s.id).second) << s.id;
}

TEST(ShippedCatalogue, StandardOffsetsAreQuarterHoursFromMinus12To14) {
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    // Quarter hours are exact in binary, so plain equality will do: 5.75 gives 23, while 5.8 gives
    // 23.2 and fails.
    const double quarters = s.standardOffsetHours * 4;
    EXPECT_EQ(quarters, std::round(quarters)) << s.id << " " << s.standardOffsetHours;
    EXPECT_GE(s.standardOffsetHours, -12) << s.id;
    EXPECT_LE(s.standardOffsetHours, 14) << s.id;
  }
}

TEST(ShippedCatalogue, HoldsNoStationUnderAnExcludedLicence) {
  const std::set<std::string> allowed{"public domain", "cc-by-4.0", "MIT"};
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    EXPECT_TRUE(allowed.contains(s.licence)) << s.id << ": " << s.licence;
    // Still holds if the set above grows: a text such as "cc-by-nc-4.0" fails here even when
    // someone adds it to the allowed ones.
    EXPECT_EQ(s.licence.find("nc"), std::string::npos) << s.id;
  }
}

TEST(ShippedCatalogue, EveryStationHasConstantsAndCurrentsTheirDirections) {
  int tides = 0, currents = 0;
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    if (s.subordinate) continue;  // below
    int given = 0;
    // Constituents are numbered from 1, so the loop includes ConstituentCount itself.
    for (int k = 1; k <= ConstituentCount; ++k) given += s.amplitude[k] ? 1 : 0;
    EXPECT_GT(given, 0) << s.id;
    if (s.kind == CatalogueKind::Current) {
      ++currents;
      // z0 is tested for being present, not for its value, so a z0 of 0 passes.
      EXPECT_TRUE(s.floodDirection && s.ebbDirection && s.z0) << s.id;
    } else {
      ++tides;
      EXPECT_FALSE(s.datumName.empty()) << s.id;
    }
  }
  // Floors rather than exact counts: they show that both branches above really ran over many
  // stations, as a loop over nothing would pass every check inside it.
  EXPECT_GT(tides, 3000);
  EXPECT_GT(currents, 800);
}

TEST(ShippedCatalogue, EverySubordinateHasItsReferenceAndDifferencesButNoConstants) {
  // ReadCatalogue refuses a reference that is no reference station of the kind.
  int tides = 0, currents = 0, ratios = 0, differences = 0, bins = 0;
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    if (!s.subordinate) continue;
    // A subordinate is described by its reference and the differences from it, so constants of its
    // own would be a second, competing description.
    for (int k = 1; k <= ConstituentCount; ++k) EXPECT_FALSE(s.amplitude[k]) << s.id;
    EXPECT_TRUE(s.extraConstituents.empty()) << s.id;
    EXPECT_FALSE(s.z0) << s.id;
    EXPECT_EQ(s.licence, "public domain") << s.id;
    EXPECT_FALSE(s.timeZone.empty()) << s.id;
    const CatalogueStation* reference =
        FindById(testing::ShippedCatalogue(), s.subordinate->referenceId);
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    // That line also keeps references one level deep: a subordinate never refers to another
    // subordinate.
    ASSERT_NE(reference, nullptr) << s.id;
    EXPECT_FALSE(reference->subordinate) << s.id;
    const EventOffsets& d = s.subordinate->differences;
    if (s.kind == CatalogueKind::Tide) {
      ++tides;
      // A tide's high and low water, by one kind of correction, and nothing else.
      for (const EventOffset& none : {d.slackBeforeFlood, d.maxFlood, d.slackBeforeEbb, d.maxEbb})
        EXPECT_EQ(none, EventOffset{}) << s.id;
      EXPECT_FALSE(s.datumName.empty()) << s.id;
      // High and low water must share one type, as the high water's type alone decides below which
      // counter the station goes to.
      EXPECT_EQ(d.high.correction.type, d.low.correction.type) << s.id;
      const bool ratio = d.high.correction.type == ValueCorrection::Type::Ratio;
      (ratio ? ratios : differences) += 1;
      if (ratio) {
        // A ratio scales the reference's height, so 0 or less would flatten or invert the tide. A
        // difference may have either sign and has no such bound.
        EXPECT_GT(d.high.correction.amount, 0) << s.id;
      }
    } else {
      ++currents;
      // A current's slack waters and maxima, by ratios; no high or low water.
      EXPECT_EQ(d.high, EventOffset{}) << s.id;
      // Equality with a default EventOffset is how an event that was not given is recognised.
      EXPECT_EQ(d.low, EventOffset{}) << s.id;
      for (const EventOffset& o : {d.slackBeforeFlood, d.maxFlood, d.slackBeforeEbb, d.maxEbb})
        EXPECT_EQ(o.correction.type, ValueCorrection::Type::Ratio) << s.id;
      EXPECT_TRUE(s.floodDirection && s.ebbDirection) << s.id;
      if (s.subordinate->depthBin) ++bins;
    }
  }
  // The counts stations/CATALOGUE.md gives.
  EXPECT_EQ(tides, 2241);
  EXPECT_EQ(currents, 1705);
  // The two types split the subordinate tides without remainder: 1974 + 267 = 2241.
  EXPECT_EQ(ratios, 1974);
  EXPECT_EQ(differences, 267);
  EXPECT_EQ(bins, 147);
}

TEST(ShippedCatalogue, TheOtherConstituentsAreOutsideThe37OnceEachAndNoUndocumentedTerm) {
  std::map<std::string, int> stationsBySource;
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    // Made anew for each station, since the same name may occur at many stations but only once at
    // one.
    std::set<std::string> names;
    for (const PublishedConstituent& c : s.extraConstituents) {
      EXPECT_TRUE(names.insert(c.name).second) << s.id << " " << c.name;
      EXPECT_EQ(c.name.find("_KV"), std::string::npos) << s.id << " " << c.name;
      EXPECT_GE(c.amplitude, 0) << s.id << " " << c.name;
      // An amplitude of 0 is accepted only with a phase other than 0; a constituent with both at 0
      // says nothing.
      EXPECT_TRUE(c.amplitude > 0 || c.phase != 0) << s.id << " " << c.name;
    }
    // The key is the id up to its slash, so "noaa/8443970" would count under "noaa". A station
    // counts once, however many constituents it has.
    if (!s.extraConstituents.empty()) ++stationsBySource[s.id.substr(0, s.id.find('/'))];
  }
  // Every TICON-4 and Kartverket station publishes more than the 37; of NOAA's one.
  EXPECT_EQ(stationsBySource["ticon"], 2323);
  EXPECT_EQ(stationsBySource["kartverket"], 33);
  EXPECT_EQ(stationsBySource["noaa"], 1);
  // The sources' spellings come to one: Kartverket's eps2 is TICON's EP2.
  const CatalogueStation* bergen = FindById(testing::ShippedCatalogue(), "kartverket/BGO");
  ASSERT_NE(bergen, nullptr);
  std::set<std::string> names;
  for (const PublishedConstituent& c : bergen->extraConstituents) names.insert(c.name);
  for (const char* name : {"EP2", "2MS6", "2MN6", "M(KS)2", "ALP2"}) {
    EXPECT_TRUE(names.contains(name)) << name;
  }
}

TEST(ShippedCatalogue, EveryTiconStationHasAShortIdThatFindsIt) {
  std::set<std::string> shortIds;
  int ticon = 0;
  for (const CatalogueStation& s : testing::ShippedCatalogue().stations) {
    if (!s.id.starts_with("ticon/")) {
      // Short ids belong to the ticon stations alone; the others must have an empty one, which
      // also keeps them out of the uniqueness check below.
      EXPECT_EQ(s.shortId, "") << s.id;
      continue;
    }
    ++ticon;
    EXPECT_TRUE(s.shortId.starts_with("ticon/")) << s.id;
    EXPECT_LT(s.shortId.size(), s.id.size()) << s.id;
    EXPECT_LE(s.shortId.size(), 26u) << s.shortId;
    EXPECT_TRUE(shortIds.insert(s.shortId).second) << s.shortId;
    // Addresses are compared, not values: both ids must lead to the very element of the one shared
    // catalogue, not to another station that looks the same.
    EXPECT_EQ(FindById(testing::ShippedCatalogue(), s.shortId), &s) << s.shortId;
    EXPECT_EQ(FindById(testing::ShippedCatalogue(), s.id), &s) << s.id;
  }
  EXPECT_EQ(ticon, 2323);
  // A worked case: the 10 characters of the short id stand for the whole id on the next line.
  EXPECT_EQ(FindById(testing::ShippedCatalogue(), "ticon/6143")->id,
            "ticon/nantes_salorges-6143-fra-refmar");
}

TEST(ShippedCatalogue, HoldsTheFourExampleStations) {
  for (const char* id : {"noaa/8443970", "noaa/9447130", "noaa/8729840", "noaa/ACT6651"}) {
    EXPECT_NE(FindById(testing::ShippedCatalogue(), id), nullptr) << id;
  }
}

}  // namespace
}  // namespace tide
