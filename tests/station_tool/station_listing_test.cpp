#include "station_tool/station_listing.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "catalogue/station_file_values.hpp"
#include "station/file_bytes.hpp"
#include "station/item_reader.hpp"
#include "station/station_list.hpp"
#include "station/temp_folder.hpp"
#include "station_tool/station_tool.hpp"

namespace tide {
namespace {

using testing::InFolder;
using testing::TempFolder;

std::string StationFile(const std::string& name) {
  StationFileValues values;
  values.z0 = 1;
  values.amplitude[1] = 1;
  values.epoch[1] = 90;
  values.name = name;
  return FormatStationFile(values);
}

TEST(StationListLine, PadsTheNameSoTheFileNameStartsAtColumn64) {
  const std::string line = StationListLine({"BOSTON MA (8443970)", "BOSTON.TXT"});
  EXPECT_EQ(line, "BOSTON MA (8443970)" + std::string(44, ' ') + "BOSTON.TXT");
  EXPECT_EQ(line.find("BOSTON.TXT"), 63u);
  // A longer name keeps one blank before the file name.
  EXPECT_EQ(StationListLine({std::string(70, 'N'), "F.TXT"}), std::string(70, 'N') + " F.TXT");
}

TEST(ListStationFolder, ListsTheStationsByNameAndLeavesOutTheRest) {
  const TempFolder folder;
  folder.Write("Z.TXT", StationFile("ALPHA POINT"));
  folder.Write("A.TXT", StationFile("CHARLIE BAY"));
  folder.Write("M.TXT", StationFile("bravo inlet"));
  folder.Write("NOTES.TXT", "not a station\r\n");
  folder.Write(".HIDDEN.TXT", StationFile("HIDDEN"));
  folder.Write(StationListFileName, "OLD LIST\r\n");
  const StationListing listing = ListStationFolder(folder.Path().string());
  ASSERT_EQ(listing.stations.size(), 3u);
  EXPECT_EQ(listing.stations[0].fileName, "Z.TXT");
  EXPECT_EQ(listing.stations[1].fileName, "M.TXT");  // case does not decide the order
  EXPECT_EQ(listing.stations[2].fileName, "A.TXT");
  ASSERT_EQ(listing.skipped.size(), 1u);
  EXPECT_NE(listing.skipped[0].find("NOTES.TXT"), std::string::npos);
  EXPECT_EQ(listing.text, StationListLine(listing.stations[0]) + "\r\n" +
                              StationListLine(listing.stations[1]) + "\r\n" +
                              StationListLine(listing.stations[2]) + "\r\n");
}

// The program's list reader cuts a line at a comma: such a line is quoted whole,
// so that the station screen shows it as one row with the file name in column 64.
TEST(ListStationFolder, KeepsANameWithACommaOnOneRowOfTheStationScreen) {
  const TempFolder folder;
  folder.Write("SUMTER.TXT", StationFile("FORT SUMTER, SC"));
  folder.Write("BOSTON.TXT", StationFile("BOSTON MA"));
  std::ostringstream out, err;
  ASSERT_EQ(RunStationTool({"list", folder.Path().string()}, out, err), ToolSucceeded) << err.str();
  const std::string expectedRow1 = "BOSTON MA" + std::string(54, ' ') + "BOSTON.TXT";
  const std::string expectedRow2 = "FORT SUMTER, SC" + std::string(48, ' ') + "SUMTER.TXT";
  EXPECT_EQ(ReadFileBytes((folder.Path() / StationListFileName).string()),
            expectedRow1 + "\r\n\"" + expectedRow2 + "\"\r\n");

  const InFolder inside(folder.Path());
  EXPECT_EQ(ReadStationList(), (std::vector<std::string>{expectedRow1, expectedRow2}));
}

TEST(ListStationFolder, ReproducesTheShippedListLines) {
  const StationListing listing = ListStationFolder(TIDE_STATIONS_DIR);
  ASSERT_EQ(listing.stations.size(), 4u);
  const std::optional<std::string> shipped =
      ReadFileBytes(std::string(TIDE_STATIONS_DIR) + "/" + StationListFileName);
  ASSERT_TRUE(shipped.has_value());
  // The shipped list is in its own order; each of its lines is one the tool writes.
  for (const ListedStation& station : listing.stations) {
    EXPECT_NE(shipped->find(StationListLine(station) + "\r\n"), std::string::npos) << station.name;
  }
}

}  // namespace
}  // namespace tide
