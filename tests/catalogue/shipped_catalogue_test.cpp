// Facts about the committed catalogue as the generator wrote it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "catalogue/catalogue.hpp"

namespace tide {
namespace {

const Catalogue& Shipped() {
  static const Catalogue catalogue =
      ReadCatalogue(std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName);
  return catalogue;
}

TEST(ShippedCatalogue, EveryRowParsesWithAUniqueIdInOrder) {
  // ReadCatalogue refuses a damaged row and ids out of order or repeated.
  const Catalogue& catalogue = Shipped();
  EXPECT_GT(catalogue.stations.size(), 4000u);
  std::set<std::string> ids;
  for (const CatalogueStation& s : catalogue.stations) EXPECT_TRUE(ids.insert(s.id).second) << s.id;
}

TEST(ShippedCatalogue, StandardOffsetsAreQuarterHoursFromMinus12To14) {
  for (const CatalogueStation& s : Shipped().stations) {
    const double quarters = s.standardOffsetHours * 4;
    EXPECT_EQ(quarters, std::round(quarters)) << s.id << " " << s.standardOffsetHours;
    EXPECT_GE(s.standardOffsetHours, -12) << s.id;
    EXPECT_LE(s.standardOffsetHours, 14) << s.id;
  }
}

TEST(ShippedCatalogue, HoldsNoStationUnderAnExcludedLicence) {
  const std::set<std::string> allowed{"public domain", "cc-by-4.0", "MIT"};
  for (const CatalogueStation& s : Shipped().stations) {
    EXPECT_TRUE(allowed.contains(s.licence)) << s.id << ": " << s.licence;
    EXPECT_EQ(s.licence.find("nc"), std::string::npos) << s.id;
  }
}

TEST(ShippedCatalogue, EveryStationHasConstantsAndCurrentsTheirDirections) {
  int tides = 0, currents = 0;
  for (const CatalogueStation& s : Shipped().stations) {
    int given = 0;
    for (int k = 1; k <= ConstituentCount; ++k) given += s.amplitude[k] ? 1 : 0;
    EXPECT_GT(given, 0) << s.id;
    if (s.kind == CatalogueKind::Current) {
      ++currents;
      EXPECT_TRUE(s.floodDirection && s.ebbDirection && s.z0) << s.id;
    } else {
      ++tides;
      EXPECT_FALSE(s.datumName.empty()) << s.id;
    }
  }
  EXPECT_GT(tides, 3000);
  EXPECT_GT(currents, 800);
}

TEST(ShippedCatalogue, HoldsTheFourExampleStations) {
  for (const char* id : {"noaa/8443970", "noaa/9447130", "noaa/8729840", "noaa/ACT6651"}) {
    EXPECT_NE(FindById(Shipped(), id), nullptr) << id;
  }
}

}  // namespace
}  // namespace tide
