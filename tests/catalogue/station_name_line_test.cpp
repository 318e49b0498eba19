/*
 * Checks the one-line label StationNameLine makes of a station: name, region, the word CURRENT for
 * a current station, and the source's id in brackets, in capitals of code page 437. One test runs
 * over every shipped station for width, form and uniqueness. The others compare exact lines, for
 * shipped stations with long names and for stations built by hand, to fix the order in which parts
 * are shortened or dropped.
 */
#include "catalogue/station_name_line.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogue/shipped_catalogue.hpp"
#include "station/item_reader.hpp"

namespace tide {
namespace {

// Throws on an unknown id, so that the test fails with the id in its message and the returned
// reference is never made from null.
const CatalogueStation& Station(const char* id) {
  const CatalogueStation* station = FindById(testing::ShippedDescriptions(), id);
  if (station == nullptr) throw std::runtime_error(std::string("no station ") + id);
  return *station;
}

TEST(StationNameLine, FitsTheListColumnsAndIsUniqueForEveryCatalogueStation) {
  std::map<std::string, std::string> idOfLine;
  for (const CatalogueStation& station : testing::ShippedDescriptions().stations) {
    const std::string line = StationNameLine(station);
    EXPECT_LE(line.size(), StationNameWidth) << station.id << ": " << line;
    EXPECT_TRUE(line.ends_with(")")) << station.id << ": " << line;
    // A line break would split the entry in two, and 0x1A is the end-of-file mark of DOS text
    // files.
    EXPECT_EQ(line.find_first_of("\r\n\x1A"), std::string::npos) << station.id;
    // add finds a station's file again by its name line: two stations must
    // never share one.
    const auto [at, added] = idOfLine.emplace(line, station.id);
    EXPECT_TRUE(added) << line << ": " << station.id << " and " << at->second;
  }
}

TEST(StationNameLine, ShortensALongTiconNameByItsSiteThenByWords) {
  // When shortening the id is not enough, whole words go from the end of the name while region and
  // site number stay. The Mississippi line has 60 characters; BANK would bring it to 65, past the
  // 63 that the longest lines in the last test reach.
  const struct {
    const char* id;
    const char* line;
  } cases[] = {
      // The whole form fits: unchanged.
      {"noaa/8443970", "BOSTON MA (8443970)"},
      {"noaa/ACT6651", "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)"},
      {"ticon/ubatuba-282a-bra-uhslc_rq", "UBATUBA SAO PAULO (UBATUBA-282A-BRA-UHSLC_RQ)"},
      // The TICON id as its site number.
      {"ticon/charles_river_new_charles_river_dam_at_boston_ma-1104715-usa-usgs",
       "CHARLES RIVER NEW CHARLES RIVER DAM AT BOSTON MA (1104715)"},
      {"ticon/amelander_westgat_platform-awgpfm-nld-rws",  // a site code of letters
       "AMELANDER WESTGAT PLATFORM FRIESLAND (AWGPFM)"},
      // Site number, then the name's last words.
      {"ticon/mississippi_sound_at_usgs_merrill_shell_bank_light-301429089145600-usa-usgs",
       "MISSISSIPPI SOUND AT USGS MERRILL SHELL MS (301429089145600)"},
      {"ticon/saint_marks_river_at_san_marcosde_apalachee_statepark-11352-usa-nwfwmd",
       "SAINT MARKS RIVER AT SAN MARCOSDE APALACHEE STATE FL (11352)"},
  };
  for (const auto& c : cases) EXPECT_EQ(StationNameLine(Station(c.id)), c.line) << c.id;
}

TEST(StationNameLine, SaysNameRegionKindAndSourceIdInCodePage437) {
  CatalogueStation station;
  station.id = "kartverket/AES";
  station.name = "Ålesund";
  station.region = "Møre og Romsdal";
  EXPECT_EQ(StationNameLine(station), "\x8FLESUND MORE OG ROMSDAL (AES)");
  station.regionCode = "15";  // a code of digits says less than the region's name
  EXPECT_EQ(StationNameLine(station), "\x8FLESUND MORE OG ROMSDAL (AES)");
  // A code of letters replaces the region's name. The same station is changed step by step, so the
  // last line also shows the added kind and the brackets and quotes dropped from the name.
  station.regionCode = "MR";
  station.kind = CatalogueKind::Current;
  station.name = "Sound (North \"End\")";
  EXPECT_EQ(StationNameLine(station), "SOUND NORTH END MR CURRENT (AES)");
}

TEST(StationNameLine, CutsAWordTooLongAndLastALineWithoutRoomForAName) {
  CatalogueStation station;
  station.id = "test/X1";
  station.regionCode = "MA";
  station.name = std::string(300, 'x');
  // 55 letters and the 8 characters of " MA (X1)" fill the 63 columns. A single word is cut to
  // fit, but below, a long word after a shorter one is dropped whole.
  EXPECT_EQ(StationNameLine(station), std::string(55, 'X') + " MA (X1)");
  station.name = "Long " + std::string(300, 'x');
  EXPECT_EQ(StationNameLine(station), "LONG MA (X1)");
  station.id = "test/" + std::string(100, 'i');
  // An id of 100 characters leaves no room for a name, so region and id are given up and the name
  // alone is cut at 63: 5 characters of "LONG " and 58 more.
  EXPECT_EQ(StationNameLine(station), "LONG " + std::string(58, 'X'));
}

}  // namespace
}  // namespace tide
