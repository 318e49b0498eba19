/*
 * Runs the station tool in-process through RunTool and checks its exit status, its two output
 * streams and the files it writes. A test that writes files makes its own TempFolder, so the tests
 * share no state and need no fixed order. The shipped tables and station files under
 * TIDE_STATIONS_DIR are only read. ToolUsageError is expected when the command line itself is
 * wrong, ToolFileBad when a file is. Written stations are judged by reading them back: as bytes,
 * with the check command or with the program's loader.
 */
#include "station_tool/station_tool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "station/file_bytes.hpp"
#include "station/station_loader.hpp"
#include "station/temp_folder.hpp"
#include "tool_run.hpp"

namespace tide {
namespace {

using testing::TempFolder;

using testing::RunTool;
using testing::ToolRun;

// The path of a published table, the input of an import; the station files made from such tables
// lie one folder higher.
std::string Fixture(const std::string& table) {
  return std::string(TIDE_STATIONS_DIR) + "/constants/" + table;
}

// Counts line ends, so text after the last one does not count: "a\nb" gives 1.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(StationTool, HelpAndVersionSucceed) {
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, ToolSucceeded);
  for (const char* word :
       {"import", "check", "list", "--utc-offset", "--units", "--z0", "--kind"}) {
    // The streamed word names the missing entry, since the loop would otherwise fail without
    // saying which one.
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  }
  EXPECT_EQ(RunTool({"--version"}).status, ToolSucceeded);
}

TEST(StationTool, EveryCommandTakesHelp) {
  const ToolRun help = RunTool({"--help"});
  for (const char* command : {"import", "check", "list", "find", "add"}) {
    for (const char* option : {"--help", "-h"}) {
      const ToolRun run = RunTool({command, option});
      EXPECT_EQ(run.status, ToolSucceeded) << command << " " << option << ": " << run.err;
      EXPECT_EQ(run.out, help.out) << command;
    }
  }
  EXPECT_EQ(RunTool({"bogus", "--help"}).status, ToolUsageError);
}

TEST(StationTool, RefusesAWrongCommandLineWithUsage) {
  const TempFolder folder;
  const std::string out = (folder.Path() / "X.TXT").string();
  // Each entry breaks one rule: no command, an unknown command, no -o, a Greenwich phase without
  // its offset, an unknown unit, an unknown option, and a check and a list with nothing to work
  // on. The import entries are otherwise complete, so a refusal can be put down to that one rule.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"frobnicate"},
      {"import", Fixture("BOSTON.csv"), "--name", "B", "--phase", "local", "--units", "feet"},
      {"import", Fixture("BOSTON.csv"), "-o", out, "--name", "B", "--phase", "greenwich", "--units",
       "metres"},
      {"import", Fixture("BOSTON.csv"), "-o", out, "--name", "B", "--phase", "local", "--units",
       "furlongs"},
      {"import", Fixture("BOSTON.csv"), "-o", out, "--name", "B", "--phase", "local", "--units",
       "feet", "--bogus"},
      {"check"},
      {"list"},
  };
  for (const auto& arguments : wrong) {
    const ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, ToolUsageError) << run.err;
    // Position 0, not merely found: the message must begin with the program's name.
    EXPECT_EQ(run.err.find("tidepred-station: "), 0u);
    // One line end means a single-line message that refers to the help and does not print it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  }
  // Three of the imports name this file, so its absence shows that the refusal came before
  // anything was written.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// import's --utc-offset is read as add's and the command line's.
TEST(StationTool, ImportReadsTheUtcOffsetAsTheCommandLineDoes) {
  const TempFolder folder;
  const std::string out = (folder.Path() / "X.TXT").string();
  // One offset for each reason to refuse: -13 lies below -12, 5.123 hours is 307.38 minutes and so
  // not a whole number of them, and 1d0 must not pass as a number with a Fortran exponent.
  for (const std::string offset : {"-13", "5.123", "1d0"}) {
    const ToolRun run =
        RunTool({"import", Fixture("BOSTON.csv"), "-o", out, "--name", "B", "--units", "metres",
                 "--phase", "greenwich", "--utc-offset", offset});
    EXPECT_EQ(run.status, ToolUsageError) << offset;
    EXPECT_EQ(run.err, testing::UtcOffsetRefusal(offset));
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

// The shipped station files were made from the published tables with these
// parameters (Z0 = MSL - MLLW in feet): importing reproduces them byte for byte.
TEST(StationTool, ImportReproducesTheShippedStationFiles) {
  // The first three tables are in metres while --z0 is in feet, because Z0 is written as given and
  // not converted. The current station has no --units, as its amplitudes stay in knots, but needs
  // --flood and --ebb for kind 1.
  const struct {
    const char* table;
    const char* station;
    std::vector<std::string> options;
  } shipped[] = {
      {"BOSTON.csv",
       "BOSTON.TXT",
       {"--units", "metres", "--phase", "greenwich", "--utc-offset", "-5", "--z0", "5.203",
        "--name", "BOSTON MA (8443970)"}},
      {"SEATTLE.csv",
       "SEATTLE.TXT",
       {"--units", "metres", "--phase", "greenwich", "--utc-offset", "-8", "--z0", "6.640",
        "--name", "SEATTLE WA (9447130)"}},
      {"PENSACOL.csv",
       "PENSACOL.TXT",
       {"--units", "metres", "--phase", "greenwich", "--utc-offset", "-6", "--z0", "0.617",
        "--name", "PENSACOLA FL (8729840)"}},
      {"CHASHARB.csv",
       "CHASHARB.TXT",
       {"--kind", "1", "--flood", "313", "--ebb", "133", "--phase", "greenwich", "--utc-offset",
        "-5", "--z0", "-0.217", "--name",
        "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)"}},
  };
  const TempFolder folder;
  for (const auto& s : shipped) {
    const std::string out = (folder.Path() / s.station).string();
    std::vector<std::string> arguments = {"import", Fixture(s.table), "-o", out};
    arguments.insert(arguments.end(), s.options.begin(), s.options.end());
    const ToolRun run = RunTool(arguments);
    // ASSERT, not EXPECT: after a failed import there is no output worth comparing.
    ASSERT_EQ(run.status, ToolSucceeded) << run.err;
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(std::string(TIDE_STATIONS_DIR) + "/" + s.station))
        << s.station;
    // Each of these tables lacks at least one constituent, and the tool has to say so even when it
    // succeeds.
    EXPECT_NE(run.out.find("missing from the table"), std::string::npos);
  }
}

TEST(StationTool, RoundTripsAnImportThroughCheckAndTheLoader) {
  const TempFolder folder;
  // The names are spelled in ways the import has to match: lower case in lam2, parentheses in
  // (2MK)3. The lags 10 and 350 lie on either side of 0, to exercise the reduction to 0..360.
  const std::string table = folder.Write(
      "T.csv", "Name,Amplitude,Phase\nM2,1.2,10\nlam2,0.05,20\n(2MK)3,0.01,30\nSA,0.1,350\n");
  const std::string out = (folder.Path() / "SUMTER.TXT").string();
  // The comma in the name forces the file to quote it; the loader must give it back without the
  // quotes.
  const ToolRun import = RunTool({"import", table, "-o", out, "--name", "FORT SUMTER, SC",
                                  "--units", "metres", "--phase", "local", "--z0", "2.5"});
  ASSERT_EQ(import.status, ToolSucceeded) << import.err;
  // With --strict a mere warning would fail too, so success means that the written file draws no
  // findings.
  const ToolRun check = RunTool({"check", "--strict", out});
  EXPECT_EQ(check.status, ToolSucceeded) << check.out;
  EXPECT_EQ(check.out, out + ": good\n");
  StationData station;
  ASSERT_FALSE(LoadStationData(out, station).refused);
  EXPECT_EQ(station.name, "FORT SUMTER, SC");
  EXPECT_DOUBLE_EQ(station.z0, 2.5);
  EXPECT_DOUBLE_EQ(station.amplitude[1], 3.937);  // 1.2 m / 0.3048 = 3.93701 ft
  EXPECT_DOUBLE_EQ(station.epoch[1], -350);       // lag 10: the file holds -10 reduced, 350
  // Amplitudes are rounded to three decimals of a foot: 0.05 m / 0.3048 = 0.16404 ft gives 0.164,
  // and 0.01 m gives 0.0328, hence 0.033 below.
  EXPECT_DOUBLE_EQ(station.amplitude[16], 0.164);
  EXPECT_DOUBLE_EQ(station.epoch[16], -340);
  EXPECT_DOUBLE_EQ(station.amplitude[34], 0.033);
  EXPECT_DOUBLE_EQ(station.amplitude[22], 0.328);
  // Lag 350 is negated to -350 and reduced to 10 in the file, which the loader negates again.
  EXPECT_DOUBLE_EQ(station.epoch[22], -10);
  // Constituent 2 is not in the table, so it is written with amplitude 0.
  EXPECT_DOUBLE_EQ(station.amplitude[2], 0);
}

TEST(StationTool, AFailedImportLeavesTheOutputFileAlone) {
  const TempFolder folder;
  const std::string out = folder.Write("KEEP.TXT", "earlier contents\r\n");
  const std::string table =
      folder.Write("T.csv", "Name,Amplitude,Phase\nM2,1.2,10\nS2,0.4,20\nM2,1.3,11\n");
  const ToolRun run =
      RunTool({"import", table, "-o", out, "--name", "X", "--units", "feet", "--phase", "local"});
  EXPECT_EQ(run.status, ToolFileBad);
  // A fault in a file is reported as file and line, without the program's name that starts a usage
  // error.
  EXPECT_EQ(run.err, table + ":4: M2 is given twice (\"M2\" here, also on line 2)\n");
  EXPECT_EQ(ReadFileBytes(out), "earlier contents\r\n");
  // Nothing is left beside it either.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(StationTool, CheckReportsEachFileAndFailsOnABadOne) {
  const TempFolder folder;
  const std::string good = std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT";
  const std::string bad = folder.Write("SHORT.TXT", "0,0\r\n");
  // The good file comes first and the bad one second, so the status must remember a failure while
  // both files still get their verdicts.
  const ToolRun run = RunTool({"check", good, bad});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.out, good + ": good\n" + bad +
                         ": error: only 5 bytes, fewer than 144: tidepred refuses the file (NOT "
                         "ENOUGH DATA IN FILE)\n" +
                         bad + ": bad\n");
  EXPECT_EQ(RunTool({"check", good}).status, ToolSucceeded);
  // A warning fails the check only when asked to.
  std::string bytes = *ReadFileBytes(good);
  bytes.replace(bytes.find("4.498"), 5, "-4.498");
  const std::string suspicious = folder.Write("NEG.TXT", bytes);
  EXPECT_EQ(RunTool({"check", suspicious}).status, ToolSucceeded);
  const ToolRun strict = RunTool({"check", "--strict", suspicious});
  EXPECT_EQ(strict.status, ToolFileBad);
  // One line for the warning and one for the verdict: the changed sign must not set off other
  // findings.
  EXPECT_EQ(Lines(strict.out), 2);
  EXPECT_NE(strict.out.find(suspicious + ":3: warning: the amplitude of M2 -4.498 is negative"),
            std::string::npos);
}

}  // namespace
}  // namespace tide
