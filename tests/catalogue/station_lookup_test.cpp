/*
 * Holds LookUpStation, which finds one station by its id, to the results of ReadCatalogue, which
 * reads everything. A look-up ends in one of three outcomes: the station found, no such id, or a
 * request to read the whole catalogue because the lines cannot be relied on as rows; damage in
 * what it reads is thrown as a CatalogueError. The shipped catalogue supplies the broad
 * comparison, and small catalogues written to a temporary folder supply damage, quoting and blank
 * lines. Companion files are found beside the catalogue, so the tests pass only the catalogue's
 * path.
 */
#include "catalogue/station_lookup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/shipped_catalogue.hpp"
#include "catalogue_rows.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::CatalogueHeader;
using testing::CatalogueRowValues;

const std::string ShippedPath = std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName;

// Every value a whole read gives the station.
void ExpectSame(const CatalogueStation& looked, const CatalogueStation& read) {
  // The id carries no label of its own; the later expectations print the id of the station from
  // the whole read.
  EXPECT_EQ(looked.id, read.id);
  EXPECT_EQ(looked.shortId, read.shortId) << read.id;
  EXPECT_EQ(looked.name, read.name) << read.id;
  EXPECT_EQ(looked.locality + looked.region + looked.regionCode + looked.country,
            read.locality + read.region + read.regionCode + read.country)
      << read.id;
  // Exact equality is fair for the numbers, since both sides come from the same text in the same
  // file.
  EXPECT_EQ(looked.latitude, read.latitude) << read.id;
  EXPECT_EQ(looked.longitude, read.longitude) << read.id;
  EXPECT_EQ(looked.kind, read.kind) << read.id;
  EXPECT_EQ(looked.timeZone, read.timeZone) << read.id;
  EXPECT_EQ(looked.standardOffsetHours, read.standardOffsetHours) << read.id;
  EXPECT_EQ(looked.datumName, read.datumName) << read.id;
  EXPECT_EQ(looked.z0, read.z0) << read.id;
  EXPECT_EQ(looked.floodDirection, read.floodDirection) << read.id;
  EXPECT_EQ(looked.source + looked.licence, read.source + read.licence) << read.id;
  // The line matters too, because messages about a row name it.
  EXPECT_EQ(looked.line, read.line) << read.id;
  for (int k = 1; k <= ConstituentCount; ++k) {
    EXPECT_EQ(looked.amplitude[k], read.amplitude[k]) << read.id << " " << k;
    EXPECT_EQ(looked.phase[k], read.phase[k]) << read.id << " " << k;
  }
  // Sizes are asserted first, as the loop indexes both lists. An assertion here leaves only this
  // function; the calling test goes on.
  ASSERT_EQ(looked.extraConstituents.size(), read.extraConstituents.size()) << read.id;
  for (std::size_t c = 0; c < read.extraConstituents.size(); ++c) {
    EXPECT_EQ(looked.extraConstituents[c].name, read.extraConstituents[c].name) << read.id;
    EXPECT_EQ(looked.extraConstituents[c].amplitude, read.extraConstituents[c].amplitude);
    EXPECT_EQ(looked.extraConstituents[c].phase, read.extraConstituents[c].phase);
  }
  // Both or neither must be subordinate. After this, testing one side is enough before both
  // pointers are dereferenced.
  ASSERT_EQ(looked.subordinate == nullptr, read.subordinate == nullptr) << read.id;
  if (!read.subordinate) return;
  EXPECT_EQ(looked.subordinate->referenceId, read.subordinate->referenceId);
  EXPECT_EQ(looked.subordinate->depthBin, read.subordinate->depthBin);
  EXPECT_EQ(looked.subordinate->differences, read.subordinate->differences);
}

TEST(LookUpStation, FindsWhatTheWholeReadFindsByIdAndByShortId) {
  const std::vector<CatalogueStation>& stations = testing::ShippedCatalogue().stations;
  // The ends of the list are where a search by halving most easily goes wrong, so the first two
  // and last two are always taken, with every 37th station between them.
  std::vector<std::size_t> picked{0, 1, stations.size() - 2, stations.size() - 1};
  for (std::size_t i = 0; i < stations.size(); i += 37) picked.push_back(i);
  for (const std::size_t i : picked) {
    const CatalogueStation& read = stations[i];
    const StationLookUp byId = LookUpStation(ShippedPath, read.id);
    // Asserted because the next line dereferences the station, which is there only when one was
    // found.
    ASSERT_EQ(byId.outcome, LookUpOutcome::Found) << read.id;
    ExpectSame(*byId.station, read);
    // Stations without a short id have nothing more to look up.
    if (read.shortId.empty()) continue;
    const StationLookUp byShortId = LookUpStation(ShippedPath, read.shortId);
    ASSERT_EQ(byShortId.outcome, LookUpOutcome::Found) << read.shortId;
    ExpectSame(*byShortId.station, read);
  }
  // The first and last rows of both files, a subordinate current with a depth
  // bin, and the one NOAA station with other constituents.
  for (const char* id : {"kartverket/AES", "ticon/zollenspieker-5930090-deu-wsv", "noaa/1610367",
                         "noaa/TWC2423", "noaa/ACT1951", "noaa/9455920"}) {
    const CatalogueStation* read = FindById(testing::ShippedCatalogue(), id);
    ASSERT_NE(read, nullptr) << id;
    const StationLookUp looked = LookUpStation(ShippedPath, id);
    ASSERT_EQ(looked.outcome, LookUpOutcome::Found) << id;
    ExpectSame(*looked.station, *read);
  }
}

TEST(LookUpStation, SaysSoOfAnIdNoStationHas) {
  // Most are near misses of real ids: a digit too few or too many, a trailing blank, a capital, a
  // bare prefix, a short id with a letter added. "kartverket/AAA" sorts before the first row and
  // "zzzz" after the last.
  for (const char* id : {"", "a", "noaa/844397", "noaa/84439700", "noaa/8443970 ", "zzzz",
                         "kartverket/AAA", "ticon/", "ticon/6143x", "Noaa/8443970"}) {
    const StationLookUp looked = LookUpStation(ShippedPath, id);
    EXPECT_EQ(looked.outcome, LookUpOutcome::NoSuchId) << id;
    EXPECT_FALSE(looked.station.has_value()) << id;
  }
}

TEST(LookUpStation, NamesTheLineOfADamagedRowAndAWrongHeader) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b, c;
  a.id = "test/1";
  b.id = "test/2";
  // Only the middle row is damaged, so the look-ups of its neighbour and of itself can be told
  // apart.
  b.latitude = "north";
  c.id = "test/3";
  const std::string path =
      folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line() + c.Line());
  EXPECT_EQ(LookUpStation(path, "test/3").outcome, LookUpOutcome::Found);
  EXPECT_EQ(LookUpStation(path, "test/3").station->line, 4);
  try {
    LookUpStation(path, "test/2");
    ADD_FAILURE() << "accepted a damaged row";
  } catch (const CatalogueError& error) {
    EXPECT_EQ(std::string(error.what()), path + ":3: latitude \"north\" is not a number");
  }
  folder.Write(CatalogueFileName, "not,a,catalogue\n" + a.Line());
  // The row asked for is there and whole, yet the wrong header is enough to refuse the file.
  EXPECT_THROW(LookUpStation(path, "test/1"), CatalogueError);
  // A subordinate whose reference is missing is refused as a whole read refuses it.
  folder.Write(CatalogueFileName, CatalogueHeader() + a.Line());
  // The columns of the subordinates file: the description first, then the reference and its
  // corrections.
  std::string subordinates =
      "id,name,locality,region,region_code,country,latitude,longitude,"
      "kind,time_zone,utc_offset,datum,z0,flood,ebb,source,licence,"
      "reference,high_time,low_time,height_type,high_height,low_height,"
      "slack_before_flood_time,flood_time,slack_before_ebb_time,ebb_time,"
      "flood_ratio,ebb_ratio\r\n";
  // test/5 refers to test/9, but the catalogue just written holds only test/1.
  subordinates +=
      "test/5,Sub,,,,US,1,2,tide,Etc/UTC,0,MLLW,,,,S,public domain,test/9,1,2,"
      "ratio,1,1,,,,,,\r\n";
  const std::string subordinatesPath = folder.Write(SubordinatesFileName, subordinates);
  try {
    LookUpStation(path, "test/5");
    ADD_FAILURE() << "accepted a subordinate without its reference";
  } catch (const CatalogueError& error) {
    // The path is that of the subordinates file, where the row at fault is, though the look-up was
    // given the catalogue's.
    EXPECT_EQ(std::string(error.what()),
              subordinatesPath +
                  ":2: reference test/9 of test/5 is no reference tide station of the catalogue");
  }
}

// A quoted field may hold line ends: such a record's lines are not rows, and
// a look-up that meets one leaves the file to the whole read.
TEST(LookUpStation, LeavesARecordOfSeveralLinesToTheWholeRead) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b, c;
  a.id = "test/1";
  b.id = "test/2";
  // The blank line inside the quotes makes one record cover three lines, none of which is a whole
  // row.
  b.name = "\"Two\n\nlines\"";
  c.id = "test/3";
  const std::string path =
      folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line() + c.Line());
  // The whole read accepts this file, so a look-up that denied one of its stations would be wrong.
  ASSERT_EQ(ReadCatalogue(path).stations.size(), 3u);
  EXPECT_EQ(ReadCatalogue(path).stations[1].name, "Two\n\nlines");
  for (const char* id : {"test/1", "test/2", "test/3"}) {
    const StationLookUp looked = LookUpStation(path, id);
    // Whether a look-up meets the long record depends on where its search goes, so for these ids
    // both Found and ReadEverything are right. NoSuchId never is.
    EXPECT_NE(looked.outcome, LookUpOutcome::NoSuchId) << id;
    if (looked.station) {
      EXPECT_EQ(looked.station->id, id);
    }
  }
  // The row of test/2 itself cannot be avoided, so here the outcome is certain.
  EXPECT_EQ(LookUpStation(path, "test/2").outcome, LookUpOutcome::ReadEverything);
}

TEST(LookUpStation, LeavesAQuotedIdToTheWholeRead) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b;
  // In the file this id starts with a quote character, so its raw text neither equals nor sorts
  // like test/1.
  a.id = "\"test/1\"";
  b.id = "test/2";
  const std::string path = folder.Write(CatalogueFileName, CatalogueHeader() + a.Line() + b.Line());
  EXPECT_EQ(LookUpStation(path, "test/1").outcome, LookUpOutcome::ReadEverything);
  // The whole read takes the quoted id without complaint, so handing over to it loses nothing.
  EXPECT_EQ(ReadCatalogue(path).stations.size(), 2u);
}

// Blank lines before a header are passed over, and a companion of blank
// lines alone is an empty one, as a whole read takes them.
TEST(LookUpStation, PassesOverBlankLinesAsTheWholeRead) {
  const testing::TempFolder folder;
  CatalogueRowValues a, b, c;
  a.id = "test/1";
  b.id = "test/2";
  c.id = "test/3";
  const std::string path =
      folder.Write(CatalogueFileName, "\r\n\n" + CatalogueHeader() + a.Line() + "\r\n\r\n" +
                                          b.Line() + "\n" + c.Line() + "\n\n");
  // A companion holding only a line end, without even a header, counts as empty rather than as one
  // with a wrong header.
  folder.Write(SubordinatesFileName, "\r");
  folder.Write(ConstituentsFileName, "\n\nid,name,amplitude,phase\r\ntest/1,MA2,0.5,10\r\n");
  folder.Write(ShortIdsFileName, "id,short_id\r\n\ntest/2,x/2\r\n\n\n");
  const Catalogue whole = ReadCatalogue(path);
  ASSERT_EQ(whole.stations.size(), 3u);
  for (const CatalogueStation& station : whole.stations) {
    const StationLookUp looked = LookUpStation(path, station.id);
    // The whole read is the measure here as well, line numbers included, so the blank lines must
    // be counted although they are passed over.
    ASSERT_EQ(looked.outcome, LookUpOutcome::Found) << station.id;
    ExpectSame(*looked.station, station);
  }
  // These two check that the companions were really read: the comparison above would also pass if
  // both ways of reading ignored them.
  EXPECT_EQ(LookUpStation(path, "test/1").station->extraConstituents.size(), 1u);
  EXPECT_EQ(LookUpStation(path, "x/2").station->id, "test/2");
}

}  // namespace
}  // namespace tide
