/*
 * Writes given bytes to a list file in a temporary folder, makes that folder the current one and
 * compares the rows ReadStationList returns. The call takes no file name, so the current folder
 * decides which list is opened, and each test enters its folder first. A missing list is expected
 * to throw, while an empty one gives no rows.
 */
#include "station/station_list.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/failure.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::InFolder;
using testing::TempFolder;

using Rows = std::vector<std::string>;

// The rows of a list file of the given bytes.
Rows Listed(const std::string& bytes) {
  // Locals are destroyed in reverse order, so the earlier directory is restored before the folder
  // is removed.
  const TempFolder folder;
  folder.Write(StationListFileName, bytes);
  const InFolder inside(folder.Path());
  return ReadStationList();
}

TEST(ReadStationList, GivesEachTextItemAsARow) {
  const struct {
    const char* what;
    std::string bytes;
    Rows rows;
  } cases[] = {
      {"two lines", "BOSTON MA                BOSTON.TXT\r\nSEATTLE WA  SEATTLE.TXT\r\n",
       Rows{"BOSTON MA                BOSTON.TXT", "SEATTLE WA  SEATTLE.TXT"}},
      {"a comma makes two rows", "PORT, HARBOR\r\n", Rows{"PORT", "HARBOR"}},
      {"an empty list", "", Rows{}},
      {"an empty line", "ONE\r\n\r\nTWO\r\n", Rows{"ONE", "", "TWO"}},
      {"leading blanks", "    INDENTED\r\n", Rows{"INDENTED"}},
      {"no line end at the end", "ONE\r\nTWO", Rows{"ONE", "TWO"}},
      {"lines ended by LF alone", "ONE\nTWO\n", Rows{"ONE", "TWO"}},
      {"byte 26 ends the list", "ONE\r\n\x1aTWO\r\n", Rows{"ONE"}},
      {"quotes keep a comma", "\"PORT, HARBOR\"  P.TXT\r\n", Rows{"PORT, HARBOR", "P.TXT"}},
      {"trailing blanks after the last line", "ONE\r\n   ", Rows{"ONE"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Listed(c.bytes), c.rows) << c.what;
}

TEST(ReadStationList, AMissingListFailsWithFileNotFound) {
  const TempFolder folder;
  const InFolder inside(folder.Path());
  try {
    ReadStationList();
    // Without this line a call that returned normally would pass, since the checks stand only in
    // the handler.
    FAIL() << "listed a missing file";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, failure_code::FileNotFound);
    EXPECT_EQ(failure.location, failure_location::OpenStationList);
  }
}

TEST(ReadStationList, ListsTheShippedStations) {
  const InFolder inside(TIDE_STATIONS_DIR);
  const Rows rows = ReadStationList();
  // Row 4 of the shipped list, as the file has it, and the last.
  ASSERT_EQ(rows.size(), 4u);
  // Index 3 is both the fourth row and the last; the size assertion above keeps it in range.
  EXPECT_EQ(rows[3], "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)         CHASHARB.TXT");
}

}  // namespace
}  // namespace tide
