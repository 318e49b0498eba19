// The datums file beside the catalogue: a station's rows found by halving,
// and a damaged row refused naming its file and line.
#include "catalogue/station_datums.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue_error.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

// Rows are in id order, as the search by halving needs. Three stations give a first, a middle and
// a last block, two of them with more than one row.
const std::string Datums =
    "id,datum,height\r\n"
    "noaa/1,STND,-1.074\r\n"
    "noaa/1,MLLW,0\r\n"
    "noaa/1,MSL,1.586\r\n"
    "noaa/2,LAT,0\r\n"
    "ticon/b,LAT,0\r\n"
    "ticon/b,MSL,3.781\r\n";

// The datums of `id` in a datums file of `text`, read as the program reads one.
std::vector<StationDatum> Parse(const std::string& text, std::string_view id) {
  // The folder is a local, so it lasts until the read in the return statement has finished.
  const testing::TempFolder folder;
  return ReadStationDatums(folder.Write("d.csv", text), id);
}

std::vector<std::string> Names(const std::vector<StationDatum>& datums) {
  std::vector<std::string> names;
  // Name and height go into one text, so a single comparison covers both and the order. to_string
  // writes six decimals: 1.586 becomes "MSL=1.586000".
  for (const StationDatum& d : datums) names.push_back(d.name + "=" + std::to_string(d.height));
  return names;
}

TEST(ReadStationDatums, FindsTheFirstTheMiddleAndTheLastStationsRowsInOrder) {
  EXPECT_EQ(Names(Parse(Datums, "noaa/1")),
            (std::vector<std::string>{"STND=-1.074000", "MLLW=0.000000", "MSL=1.586000"}));
  EXPECT_EQ(Names(Parse(Datums, "noaa/2")), (std::vector<std::string>{"LAT=0.000000"}));
  EXPECT_EQ(Names(Parse(Datums, "ticon/b")),
            (std::vector<std::string>{"LAT=0.000000", "MSL=3.781000"}));
}

TEST(ReadStationDatums, AStationWithoutRowsHasNoDatums) {
  // Each id falls in a different gap: "a" and "noaa/0" before the first row, "zzz/9" after the
  // last, and "noaa/10" and "noaa/1x" between noaa/1 and noaa/2, where a comparison of prefixes
  // alone would wrongly match.
  for (const char* id : {"noaa/0", "noaa/10", "noaa/1x", "zzz/9", "a"}) {
    EXPECT_TRUE(Parse(Datums, id).empty()) << id;
  }
  EXPECT_TRUE(Parse("id,datum,height\n", "noaa/1").empty());
}

TEST(ReadStationDatums, RefusesAWrongHeaderAndADamagedRowOfTheStation) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases{
      {"", "d.csv: the datums file is empty"},
      {"id,name,height\r\nnoaa/1,MSL,1\r\n", "d.csv:1: the header is not id,datum,height"},
      {"id,datum,height\r\nnoaa/1,MSL\r\n", "d.csv:2: 2 fields instead of 3"},
      {"id,datum,height\r\nnoaa/1,MSL,1,2\r\n", "d.csv:2: 4 fields instead of 3"},
      {"id,datum,height\r\nnoaa/1,,1\r\n", "d.csv:2: datum '' is no datum name"},
      {"id,datum,height\r\nnoaa/1,m sl,1\r\n", "d.csv:2: datum 'm sl' is no datum name"},
      {"id,datum,height\r\nnoaa/1,MSL,x1\r\n", "d.csv:2: height 'x1' is no number"},
      {"id,datum,height\r\nnoaa/1,MSL,nan\r\n", "d.csv:2: height 'nan' is no number"},
      {"id,datum,height\r\nnoaa/0,MSL,1\r\nnoaa/1,MSL,1\r\nnoaa/1,MSL,2\r\n",
       "d.csv:4: datum MSL given twice"},
  };
  for (const Case& c : cases) {
    const testing::TempFolder folder;
    const std::string path = folder.Write("d.csv", c.text);
    try {
      // The call has to throw; reaching the next line is the failure.
      ReadStationDatums(path, "noaa/1");
      ADD_FAILURE() << c.text;
    } catch (const CatalogueError& error) {
      // The first five characters of the expected message, "d.csv", give way to the real path,
      // leaving for instance ":2: 2 fields instead of 3" to follow it.
      EXPECT_EQ(std::string(error.what()), path + c.message.substr(5)) << c.text;
    }
  }
}

TEST(ReadStationDatums, ADamagedRowOfAnotherStationIsNotRead) {
  // Damaged rows stand on both sides of the good one. Only the rows of the station asked for are
  // checked, so damage elsewhere goes unreported by this read.
  const std::string text = "id,datum,height\r\nnoaa/0,MSL,bad\r\nnoaa/1,MSL,1.5\r\nnoaa/2,,\r\n";
  EXPECT_EQ(Names(Parse(text, "noaa/1")), (std::vector<std::string>{"MSL=1.500000"}));
}

TEST(ReadStationDatums, AFolderWithoutTheFileHasNoDatumsAndTheFileIsRead) {
  const testing::TempFolder folder;
  // A missing file means no datums, whereas a file that exists but is empty is refused in the
  // cases above.
  EXPECT_TRUE(ReadStationDatums(StationDatumsPath(folder.Path()), "noaa/1").empty());
  folder.Write("datums.csv", Datums);
  EXPECT_EQ(ReadStationDatums(StationDatumsPath(folder.Path()), "noaa/1").size(), 3u);
}

}  // namespace
}  // namespace tide
