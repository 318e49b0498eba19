#include "station/station_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "console/failure.hpp"
#include "station/temp_folder.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::InFolder;
using testing::TempFolder;
using testing::TestConsole;

// Lists a list file of the given bytes on a fresh test screen, from row 1.
std::string Listed(const std::string& bytes) {
  const TempFolder folder;
  folder.Write(StationListFileName, bytes);
  const InFolder inside(folder.Path());
  TestConsole console;
  ListStations(console.out);
  return console.Rows();
}

// Screen rows 1 to 25, the first ones as given and the rest blank.
std::string Rows(const std::string& first) {
  std::string rows = first;
  const int lines = static_cast<int>(std::count(first.begin(), first.end(), '\n'));
  for (int row = lines + 1; row < 25; ++row) rows += '\n';
  return rows;
}

TEST(ListStations, ShowsEachTextItemOnItsOwnRow) {
  const struct {
    const char* what;
    std::string bytes;
    std::string rows;
  } cases[] = {
      {"two lines", "BOSTON MA                BOSTON.TXT\r\nSEATTLE WA  SEATTLE.TXT\r\n",
       Rows("BOSTON MA                BOSTON.TXT\nSEATTLE WA  SEATTLE.TXT\n")},
      {"a comma makes two rows", "PORT, HARBOR\r\n", Rows("PORT\nHARBOR\n")},
      {"an empty list", "", Rows("")},
      {"an empty line", "ONE\r\n\r\nTWO\r\n", Rows("ONE\n\nTWO\n")},
      {"leading blanks", "    INDENTED\r\n", Rows("INDENTED\n")},
      {"no line end at the end", "ONE\r\nTWO", Rows("ONE\nTWO\n")},
      {"lines ended by LF alone", "ONE\nTWO\n", Rows("ONE\nTWO\n")},
      {"byte 26 ends the list", "ONE\r\n\x1aTWO\r\n", Rows("ONE\n")},
      {"quotes keep a comma", "\"PORT, HARBOR\"  P.TXT\r\n", Rows("PORT, HARBOR\nP.TXT\n")},
      {"trailing blanks after the last line", "ONE\r\n   ", Rows("ONE\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(Listed(c.bytes), c.rows) << c.what;
}

TEST(ListStations, AMissingListFailsWithFileNotFound) {
  const TempFolder folder;
  const InFolder inside(folder.Path());
  TestConsole console;
  try {
    ListStations(console.out);
    FAIL() << "listed a missing file";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::FileNotFound);
    EXPECT_EQ(failure.location, failure_location::OpenStationList);
  }
}

TEST(ListStations, ListsTheShippedStations) {
  const InFolder inside(TIDE_STATIONS_DIR);
  TestConsole console;
  ListStations(console.out);
  // Row 4 of the shipped list, as the file has it.
  EXPECT_EQ(console.Row(4),
            "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)         CHASHARB.TXT");
  EXPECT_EQ(console.screen.CursorRow(), 5);
}

}  // namespace
}  // namespace tide
