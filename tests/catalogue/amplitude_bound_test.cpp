#include "core/amplitude_bound.hpp"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_error.hpp"
#include "catalogue_rows.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

std::string CatalogueWithS2(const std::string& amplitude) {
  CatalogueRowValues row;
  row.constituents = {{2, {amplitude, "3"}}};
  return CatalogueHeader() + row.Line();
}

// The catalogue's amplitudes (metres, knots for currents) meet the same bound
// as the station files': up to it a value, above it a damaged row.
TEST(CatalogueAmplitude, IsRefusedAboveThePhysicalBound) {
  EXPECT_EQ(ParseCatalogue(CatalogueWithS2("100"), "c.csv").stations[0].amplitude[2], 100.0);
  for (const std::string amplitude : {"100.001", "1000", "1e30", "1e200"}) {
    try {
      ParseCatalogue(CatalogueWithS2(amplitude), "c.csv");
      ADD_FAILURE() << "accepted " << amplitude;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(std::string(error.what()),
                "c.csv:2: S2_amplitude " + amplitude + " is out of range");
    }
  }
}

TEST(AmplitudeBound, IsOneBoundInEachUnit) {
  EXPECT_DOUBLE_EQ(LargestAmplitudeFeet * 0.3048, LargestAmplitudeMetres);
  EXPECT_EQ(LargestStationFileAmplitude(false), LargestAmplitudeFeet);
  EXPECT_EQ(LargestStationFileAmplitude(true), LargestAmplitudeKnots);
}

}  // namespace
}  // namespace tide
