/*
 * Writes altered copies of one good 40-line station text into a temporary folder, runs
 * CheckStationFile on them and compares the findings by severity, line and start of message.
 * Errors stand for what stops a file from being read, warnings for text that can be read but looks
 * odd. GoodStation and Replaced make the bytes, ExpectFindings writes and checks them. One test
 * gives the same file to the loader so that both agree on the line, and the last one checks the
 * files in TIDE_STATIONS_DIR.
 */
#include "station_tool/station_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "station/station_loader.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::TempFolder;

// A good 40-line station: Z0 1.5, kind 0, constituent k with amplitude 0.1 and
// epoch 9 k, then the name.
std::string GoodStation(const std::string& name = "GOOD HARBOR") {
  std::string text = "0.0,0.0\r\n1.500,0\r\n";
  for (int k = 1; k <= 37; ++k) text += "0.100," + std::to_string(9 * k) + ".00\r\n";
  return text + name + "\r\n";
}

// Changes just the first occurrence. The text must be present: otherwise find gives npos and
// replace throws std::out_of_range, so a mistyped pattern cannot pass as an unchanged file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

struct Expected {
  Severity severity;
  // Counts from 1; 0 stands for the file as a whole.
  int line;
  std::string start;  // the message begins so
};

// Findings must match in number and order, so an extra one fails too. A failed ASSERT_EQ leaves
// this helper but not the calling test, so a loop over cases goes on.
void ExpectFindings(const std::string& bytes, const std::vector<Expected>& expected) {
  const TempFolder folder;
  const CheckReport report = CheckStationFile(folder.Write("S.TXT", bytes));
  // The counts must agree before the loop below indexes findings by the expected size. The lambda
  // that lists the findings runs only on a failure.
  ASSERT_EQ(report.findings.size(), expected.size()) << [&] {
    std::string all;
    for (const Finding& f : report.findings)
      all += std::to_string(f.line) + ": " + f.message + "\n";
    return all;
  }();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(report.findings[i].severity, expected[i].severity) << i;
    EXPECT_EQ(report.findings[i].line, expected[i].line) << report.findings[i].message;
    EXPECT_EQ(report.findings[i].message.substr(0, expected[i].start.size()), expected[i].start);
  }
}

constexpr Severity Error = Severity::Error;
constexpr Severity Warning = Severity::Warning;

TEST(CheckStationFile, FindsNothingInAGoodFile) {
  ExpectFindings(GoodStation(), {});
}

TEST(CheckStationFile, ReportsWhatTheProgramRefusesOrStopsOn) {
  const std::string good = GoodStation();
  const struct {
    const char* what;
    std::string bytes;
    Expected finding;
  } cases[] = {
      {"too short", good.substr(0, 143), {Error, 0, "only 143 bytes, fewer than 144"}},
      {"ends early",
       good.substr(0, good.find("GOOD")),
       {Error, 40, "the file ends before the station name"}},
      {"ends inside a pair",
       good.substr(0, good.find("333.00")),
       {Error, 39, "the file ends before the epoch of (MS)4"}},
      // Line 7 holds constituent 5, M4.
      {"bad number",
       Replaced(good, "0.100,45.00", "0.100,4S.00"),
       {Error, 7, "the epoch of M4 \"4S.00\" is not a number"}},
      {"too large",
       Replaced(good, "0.100,45.00", "1E999,45.00"),
       {Error, 7, "the amplitude of M4 \"1E999\" is not a number (or is too large)"}},
      {"kind below 0", Replaced(good, "1.500,0", "1.500,-1"), {Error, 2, "the kind -1 is below 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectFindings(c.bytes, {c.finding});
  }
}

// The check names the line that the program's own refusal names.
TEST(CheckStationFile, AgreesWithTheLoaderOnTheLineOfARefusal) {
  const std::string good = GoodStation();
  // The third text puts the kind on a line of its own, so the two must agree even where an item is
  // not on its usual line.
  const std::string refused[] = {
      Replaced(good, "0.100,45.00", "0.100,4S.00"),
      Replaced(good, "0.100,45.00", "0.100 45.00 x"),
      Replaced(good, "1.500,0", "1.500\n   -2"),
      Replaced(good, "0.100,333.00", "0.100,333.00.1"),
  };
  for (const std::string& bytes : refused) {
    const TempFolder folder;
    const std::string file = folder.Write("S.TXT", bytes);
    StationData station;
    const LoadOutcome outcome = LoadStationData(file, station);
    ASSERT_TRUE(outcome.refused) << bytes;
    const CheckReport report = CheckStationFile(file);
    ASSERT_TRUE(report.HasErrors());
    EXPECT_NE(outcome.message.find(" LINE " + std::to_string(report.findings.back().line) + " "),
              std::string::npos)
        << outcome.message << " / " << report.findings.back().message;
  }
}

TEST(CheckStationFile, ReportsWhatIsLegalButSuspicious) {
  const std::string good = GoodStation();
  std::string lineFeeds = good;
  for (std::size_t at; (at = lineFeeds.find('\r')) != std::string::npos;) lineFeeds.erase(at, 1);
  const struct {
    const char* what;
    std::string bytes;
    Expected finding;
  } cases[] = {
      {"negative amplitude",
       Replaced(good, "0.100,45.00", "-0.100,45.00"),
       {Warning, 7, "the amplitude of M4 -0.100 is negative"}},
      {"epoch above 360",
       Replaced(good, "0.100,45.00", "0.100,450.00"),
       {Warning, 7, "the epoch of M4 450.00 lies outside 0 to 360"}},
      {"epoch below 0",
       Replaced(good, "0.100,45.00", "0.100,-45.00"),
       {Warning, 7, "the epoch of M4 -45.00 lies outside"}},
      {"kind 3", Replaced(good, "1.500,0", "1.500,3"), {Warning, 2, "the kind 3 is not 0"}},
      {"empty name", Replaced(good, "GOOD HARBOR", ""), {Warning, 40, "the station name is empty"}},
      {"a comma in the name",
       Replaced(good, "GOOD HARBOR", "GOOD HARBOR, SC"),
       {Warning, 40, "the station name stops at the comma: \"SC\" is not read"}},
      {"more after the name",
       good + "EXTRA\r\n",
       {Warning, 41, "text after the station name is not read"}},
      {"an empty item",
       Replaced(good, "0.100,45.00", "0.100,"),
       {Warning, 7, "the epoch of M4 is empty and reads as 0"}},
      {"line feeds alone", lineFeeds, {Warning, 1, "40 lines end in a line feed alone"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectFindings(c.bytes, {c.finding});
  }
}

// Kind 1 has both azimuths checked, flood before ebb; the same azimuths with kind 0 give no
// finding.
TEST(CheckStationFile, ChecksAzimuthsOnlyForCurrents) {
  const std::string current =
      Replaced(Replaced(GoodStation(), "0.0,0.0", "400.0,-10.0"), "1.500,0", "1.500,1");
  ExpectFindings(current, {{Warning, 1, "the flood azimuth 400.0 lies outside 0 to 360"},
                           {Warning, 1, "the ebb azimuth -10.0 lies outside 0 to 360"}});
  ExpectFindings(Replaced(GoodStation(), "0.0,0.0", "400.0,-10.0"), {});
}

TEST(CheckStationFile, ReportsANameThatIsNoReadableFile) {
  const TempFolder folder;
  for (const std::string& name :
       {(folder.Path() / "MISSING.TXT").string(), folder.Path().string()}) {
    const CheckReport report = CheckStationFile(name);
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_TRUE(report.HasErrors());
  }
}

TEST(CheckStationFile, FindsTheShippedStationsGood) {
  for (const char* file : {"BOSTON.TXT", "SEATTLE.TXT", "PENSACOL.TXT", "CHASHARB.TXT"}) {
    const CheckReport report = CheckStationFile(std::string(TIDE_STATIONS_DIR) + "/" + file);
    // front() is evaluated only when the expectation fails, that is when a finding exists.
    EXPECT_TRUE(report.findings.empty()) << file << ": " << report.findings.front().message;
  }
}

}  // namespace
}  // namespace tide
