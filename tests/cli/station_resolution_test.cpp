/*
 * Checks how a station operand that is a path becomes a loaded station, and which error type a
 * failure raises. A file that exists but holds bad data gives a WorkFailure whose text is the path
 * followed by the loader's refusal, reworded by PlainRefusal; a path that is no regular file gives
 * a UsageError. Faulty files are written to a temporary folder per test.
 */
#include "cli/station_resolution.hpp"

#include <gtest/gtest.h>

#include <string>

#include "cli/command_errors.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

TEST(PlainRefusal, SaysTheDialogsMessagesInPlainWords) {
  EXPECT_EQ(PlainRefusal("NOT ENOUGH DATA IN FILE - HIT ANY KEY TO CONTINUE"),
            "not enough data in the file");
  EXPECT_EQ(PlainRefusal("BAD NUMBER IN LINE 7 OF FILE - HIT ANY KEY TO CONTINUE"),
            "bad number in line 7 of the file");
  EXPECT_EQ(PlainRefusal("BAD STATION KIND IN LINE 2 OF FILE - HIT ANY KEY TO CONTINUE"),
            "bad station kind in line 2 of the file");
}

TEST(ResolveStation, LoadsAStationFileAsTheDialogDoes) {
  const ResolvedStation station = ResolveStation(TIDE_STATIONS_DIR "/CHASHARB.TXT");
  EXPECT_EQ(station.name, "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)");
  EXPECT_EQ(station.data.kind, 1);
  // This station file yields neither a zone nor a standard offset, so both stay unset and are not
  // defaulted to UTC.
  EXPECT_FALSE(station.timeZone.has_value());
  EXPECT_FALSE(station.standardOffsetHours.has_value());
}

TEST(ResolveStation, ShowsACodePage437NameInUtf8) {
  testing::TempFolder folder;
  std::string file = "0,0\r\n1,0\r\n";
  for (int k = 0; k < 37; ++k) file += "1,0\r\n";
  file +=
      "S\x8E"
      "O PAULO\r\n";  // 0x8E is Ä in code page 437
  const ResolvedStation station = ResolveStation(folder.Write("S.TXT", file));
  EXPECT_EQ(station.name, "S\xc3\x84O PAULO");
}

TEST(ResolveStation, RefusesAFileTheDialogRefusesAsAWorkFailure) {
  testing::TempFolder folder;
  const std::string shortFile = folder.Write("SHORT.TXT", "0,0\r\n1,0\r\n");
  try {
    ResolveStation(shortFile);
    // Reached only if nothing was thrown; without it, an accepted file would let the test pass.
    ADD_FAILURE();
  } catch (const WorkFailure& error) {
    EXPECT_EQ(std::string(error.what()), shortFile + ": not enough data in the file");
  }
  std::string bad = "0,0\r\n1,0\r\n";
  for (int k = 0; k < 37; ++k) bad += k == 4 ? "1,X\r\n" : "1,0\r\n";
  bad += "NAME\r\n";
  const std::string badFile = folder.Write("BAD.TXT", bad);
  try {
    ResolveStation(badFile);
    ADD_FAILURE();
  } catch (const WorkFailure& error) {
    EXPECT_EQ(std::string(error.what()), badFile + ": bad number in line 7 of the file");
  }
}

TEST(ResolveStation, ANameThatIsNoFileIsAUsageError) {
  testing::TempFolder folder;
  EXPECT_THROW(ResolveStation((folder.Path() / "NONE.TXT").string()), UsageError);
  EXPECT_THROW(ResolveStation(folder.Path().string()), UsageError);  // a folder
}

}  // namespace
}  // namespace tide
