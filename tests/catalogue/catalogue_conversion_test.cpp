#include "catalogue/catalogue_conversion.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/shipped_catalogue.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

// An id missing from the catalogue throws with that id in the text, so the test fails with a clear
// cause instead of following a null pointer.
const CatalogueStation& Station(const char* id) {
  const CatalogueStation* station = FindById(testing::ShippedCatalogue(), id);
  if (station == nullptr) throw std::runtime_error(std::string("no station ") + id);
  return *station;
}

// Line n (1-based) of a CR LF file.
std::string Line(const std::string& file, int n) {
  // Skips n - 1 line ends, adding 2 each time for the CR and LF, and returns the text without its
  // own line end. The file must have at least n lines.
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = file.find("\r\n", start) + 2;
  return file.substr(start, file.find("\r\n", start) - start);
}

struct Shipped4 {
  const char* id;
  const char* file;
};
constexpr Shipped4 ShippedFour[] = {{"noaa/8443970", "BOSTON.TXT"},
                                    {"noaa/9447130", "SEATTLE.TXT"},
                                    {"noaa/8729840", "PENSACOL.TXT"},
                                    {"noaa/ACT6651", "CHASHARB.TXT"}};

TEST(StationFileBytes, ReproducesTheShippedStationFiles) {
  for (const Shipped4& s : ShippedFour) {
    const std::optional<std::string> shipped =
        ReadFileBytes(std::string(TIDE_STATIONS_DIR) + "/" + s.file);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(shipped) << s.file;
    EXPECT_EQ(StationFileBytes(Station(s.id)), *shipped) << s.file;
  }
}

TEST(ToStationData, IsWhatLoadingTheWrittenFileGives) {
  for (const Shipped4& s : ShippedFour) {
    StationData loaded;
    ASSERT_FALSE(LoadStationData(std::string(TIDE_STATIONS_DIR) + "/" + s.file, loaded).refused);
    const StationData converted = ToStationData(Station(s.id));
    EXPECT_EQ(converted.name, loaded.name);
    EXPECT_EQ(converted.kind, loaded.kind);
    EXPECT_EQ(converted.z0, loaded.z0);
    EXPECT_EQ(converted.floodAzimuth, loaded.floodAzimuth);
    EXPECT_EQ(converted.ebbAzimuth, loaded.ebbAzimuth);
    // Constituents are numbered from 1. The comparisons are exact, so the conversion must give the
    // very numbers that the file's rounded decimal text reads back as.
    for (int k = 1; k <= ConstituentCount; ++k) {
      EXPECT_EQ(converted.amplitude[k], loaded.amplitude[k]) << s.file << " " << k;
      EXPECT_EQ(converted.epoch[k], loaded.epoch[k]) << s.file << " " << k;
    }
  }
}

// The bits of a value: -0 and 0 differ, as they could in a model's sums.
std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

// Made from the catalogue's numbers, every reference station of the shipped
// catalogue is, to the bit, what loading the bytes add writes for it gives, on
// its own standard time and on two others.
TEST(ToStationData, IsBitForBitTheLoadOfTheWrittenFileForEveryShippedStation) {
  int compared = 0;
  for (const CatalogueStation& station : testing::ShippedCatalogue().stations) {
    if (station.subordinate) continue;
    for (const std::optional<double> offset : {std::optional<double>(), {0.0}, {5.75}}) {
      StationData loaded;
      const LoadOutcome outcome = LoadStationBytes(StationFileBytes(station, offset), loaded);
      ASSERT_FALSE(outcome.refused) << station.id;
      const StationData converted = ToStationData(station, offset);
      ASSERT_EQ(converted.name, loaded.name) << station.id;
      ASSERT_EQ(Bits(converted.kind), Bits(loaded.kind)) << station.id;
      ASSERT_EQ(Bits(converted.z0), Bits(loaded.z0)) << station.id;
      ASSERT_EQ(Bits(converted.floodAzimuth), Bits(loaded.floodAzimuth)) << station.id;
      ASSERT_EQ(Bits(converted.ebbAzimuth), Bits(loaded.ebbAzimuth)) << station.id;
      for (int k = 1; k <= ConstituentCount; ++k) {
        ASSERT_EQ(Bits(converted.amplitude[k]), Bits(loaded.amplitude[k]))
            << station.id << " " << k;
        ASSERT_EQ(Bits(converted.epoch[k]), Bits(loaded.epoch[k])) << station.id << " " << k;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 3000);
}

TEST(StationFileBytes, KeepsACurrentInKnotsWithItsDirectionsAndMeanFlow) {
  const std::string file = StationFileBytes(Station("noaa/ACT6651"));
  EXPECT_EQ(Line(file, 1), "313.0,133.0");  // flood, ebb
  EXPECT_EQ(Line(file, 2), "-0.217,1");     // the mean flow as Z0, kind 1
  // M2 1.843 kn with G = 297.3 on UTC-5: -(297.3 - 5 x 28.984104) + 360 = 207.62.
  EXPECT_EQ(Line(file, 3), "1.843,207.62");
  EXPECT_EQ(Line(file, 40), "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)");
}

TEST(StationFileBytes, TurnsPhasesEastOfGreenwichWithAFractionalOffset) {
  // Darwin keeps UTC+9.5. By hand: M2 1.8479187 m, G 249.32234:
  //   1.8479187 / 0.3048 = 6.0627 ft; kappa' = 249.32234 + 28.984104 x 9.5
  //   = 524.67133; the file holds -524.67133 + 720 = 195.33.
  // S2 0.9544791 m, G 298.0201: 3.1315 ft; -(298.0201 + 285) + 720 = 136.98.
  // Z0 = MSL above LAT, 4.24 m = 13.911 ft.
  const CatalogueStation& darwin = Station("ticon/darwin-168-aus-uhslc_fd");
  // The phases worked out above hold for this offset alone, so the test stops here if the
  // catalogue gives another.
  ASSERT_EQ(darwin.standardOffsetHours, 9.5);
  const std::string file = StationFileBytes(darwin);
  EXPECT_EQ(Line(file, 2), "13.911,0");
  EXPECT_EQ(Line(file, 3), "6.063,195.33");
  // The unrounded value is 3.13149 ft, just under the halfway point, so three decimals give 3.131.
  EXPECT_EQ(Line(file, 4), "3.131,136.98");
  EXPECT_EQ(Line(file, 40), "DARWIN NORTHERN TERRITORY (DARWIN-168-AUS-UHSLC_FD)");
}

TEST(StationFileBytes, TakesAnotherUtcOffsetWhenGiven) {
  // Boston's M2 (G 109.2) on UTC itself: -109.2 + 360 = 250.80.
  EXPECT_EQ(Line(StationFileBytes(Station("noaa/8443970"), 0.0), 3), "4.498,250.80");
  // Without an argument the station's own offset is used: -(109.2 - 5 x 28.984104) = 35.72,
  // already between 0 and 360, so no full turn is added. The amplitude does not depend on the
  // offset.
  EXPECT_EQ(Line(StationFileBytes(Station("noaa/8443970")), 3), "4.498,35.72");
}

// A subordinate's row has no constants of its own: no file is made of it,
// neither empty nor with its reference's constants.
TEST(StationFileBytes, RefusesASubordinateStation) {
  const CatalogueStation& subordinate = Station("noaa/8447939");
  // Makes sure the shipped entry really is a subordinate; otherwise the refusal below would be
  // tested on the wrong sort of station.
  ASSERT_TRUE(subordinate.subordinate != nullptr);
  try {
    StationFileBytes(subordinate);
    ADD_FAILURE() << "made a file of a subordinate station";
  } catch (const StationFileError& error) {
    EXPECT_EQ(std::string(error.what()),
              "noaa/8447939 (Little Harbor) is a subordinate station: its tides are computed "
              "from noaa/8452660 by published time and height differences, which a station data "
              "file cannot hold");
  }
  EXPECT_THROW(ToStationData(subordinate), StationFileError);
}

}  // namespace
}  // namespace tide
