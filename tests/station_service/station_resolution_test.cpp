/*
 * Turns the text typed for a station into a ResolvedStation or a problem, and checks both.
 * Resolved() unwraps a success, WorkFailureFor() keeps only the message of a Work problem, and
 * FortyLines() builds a file with one line open to spoiling. The tests keep two failures apart: a
 * path that is there but cannot be read is a Work problem, a name with nothing behind it a Usage
 * problem.
 */
#include "station_service/station_resolution.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "station/temp_folder.hpp"

namespace tide {
namespace {

// The station `text` names; a test fails where it names none.
ResolvedStation Resolved(std::string_view text, const ResolveOptions& request = {}) {
  StationOutcome<ResolvedStation> outcome = ResolveStation(text, request);
  if (!outcome.HasValue()) {
    // ADD_FAILURE records the failure and goes on, so the caller gets an empty station and its own
    // checks still run.
    ADD_FAILURE() << text << ": " << outcome.Problem().message;
    return {};
  }
  return std::move(outcome.Value());
}

TEST(ResolveStation, LoadsAStationFileAsTheDialogDoes) {
  const ResolvedStation station = Resolved(TIDE_STATIONS_DIR "/CHASHARB.TXT");
  EXPECT_EQ(station.name, "CHARLESTON HARBOR OFF FORT SUMTER SC CURRENT (ACT6651)");
  EXPECT_EQ(station.data.kind, 1);
  EXPECT_TRUE(station.fromFile);
  // Read for its own clock, a file is read without the catalogue.
  EXPECT_FALSE(station.catalogueId.has_value());
  EXPECT_FALSE(station.timeZone.has_value());
}

// The shipped files are those add writes: each is known as its catalogue
// station. The same file with one value changed, or another name, is only a file.
TEST(ResolveStation, RecognisesTheFileAddWroteForACatalogueStation) {
  // The true asks for the comparison with the catalogue, which the default request of the test
  // above leaves out.
  const ResolvedStation added = Resolved(TIDE_STATIONS_DIR "/CHASHARB.TXT", {std::nullopt, true});
  EXPECT_EQ(added.catalogueId, "noaa/ACT6651");
  EXPECT_EQ(added.timeZone, "America/New_York");
  EXPECT_EQ(added.standardOffsetHours, -5);

  // Read as binary so that the line ends stay as they are: the copies must differ from the shipped
  // file in the one intended place only.
  std::ifstream in(TIDE_STATIONS_DIR "/CHASHARB.TXT", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  testing::TempFolder folder;
  std::string changed = bytes;
  changed[changed.find("\r\n") + 3] ^= 1;  // Z0 -0.217 becomes -1.217
  std::string renamed = bytes;
  renamed.replace(renamed.find("CHARLESTON"), 10, "CHARLESTOWN");
  for (const auto& [name, text] : {std::pair{"CHANGED.TXT", changed}, {"RENAMED.TXT", renamed}}) {
    const ResolvedStation other = Resolved(folder.Write(name, text), {std::nullopt, true});
    EXPECT_FALSE(other.catalogueId.has_value()) << name;
    EXPECT_FALSE(other.timeZone.has_value()) << name;
    EXPECT_FALSE(other.standardOffsetHours.has_value()) << name;
  }
}

TEST(ResolveStation, ShowsACodePage437NameInUtf8) {
  testing::TempFolder folder;
  std::string file = "0,0\r\n1,0\r\n";
  for (int k = 0; k < 37; ++k) file += "1,0\r\n";
  file +=
      "S\x8E"
      "O PAULO\r\n";  // 0x8E is Ä in code page 437
  const ResolvedStation station = Resolved(folder.Write("S.TXT", file));
  // One byte becomes two: Ä is U+00C4, which UTF-8 writes as C3 84.
  EXPECT_EQ(station.name, "S\xc3\x84O PAULO");
}

// The message of the Work problem ResolveStation gives for `path`, or ""
// when it gives none.
std::string WorkFailureFor(const std::string& path) {
  const StationOutcome<ResolvedStation> outcome = ResolveStation(path);
  // Success is tested first, as only a refusal has a problem to look at. A Usage problem also
  // gives "", so it cannot pass for the expected message.
  if (outcome.HasValue() || outcome.Problem().kind != StationProblem::Kind::Work) return "";
  return outcome.Problem().message;
}

std::string FortyLines(const std::string& itemOfLine7) {
  std::string file = "0,0\r\n1,0\r\n";
  for (int k = 0; k < 37; ++k) file += k == 4 ? itemOfLine7 + "\r\n" : "1,0\r\n";
  return file + "NAME\r\n";
}

TEST(ResolveStation, RefusesAFileInTheDialogsPlainWords) {
  testing::TempFolder folder;
  // The text is no number either, but the lack of data is what gets reported.
  const std::string shortFile = folder.Write("SHORT.TXT", "abc\n");
  EXPECT_EQ(WorkFailureFor(shortFile),
            "cannot read the station file " + shortFile + ": not enough data in the file");
  const std::string badFile = folder.Write("BAD.TXT", FortyLines("1,X"));
  EXPECT_EQ(WorkFailureFor(badFile),
            "cannot read the station file " + badFile + ": bad number in line 7 of the file");
  const std::string kindFile = folder.Write("KIND.TXT", "0,0\r\n1,-1\r\n" + FortyLines("1,0"));
  EXPECT_EQ(WorkFailureFor(kindFile), "cannot read the station file " + kindFile +
                                          ": bad station kind in line 2 of the file");
}

TEST(ResolveStation, AFileThatEndsEarlyHasTheWordsOfTheDialogsFatalFailure) {
  testing::TempFolder folder;
  const std::string whole = FortyLines("1,0");
  // Cutting at the last NAME leaves the 39 lines of numbers whole and drops only the name, which
  // is worded differently from the shortage in SHORT.TXT.
  const std::string cut = folder.Write("CUT.TXT", whole.substr(0, whole.rfind("NAME")));
  EXPECT_EQ(WorkFailureFor(cut), "cannot read the station file " + cut +
                                     ": it ends before all of its items are read (see "
                                     "tidepred-station check)");
}

TEST(ResolveStation, APathThatIsNoRegularFileIsNamedWithTheReason) {
  testing::TempFolder folder;
  const std::string sub = (folder.Path() / "SUB").string();
  std::filesystem::create_directory(sub);
  EXPECT_EQ(WorkFailureFor(sub), "cannot read the station file " + sub + ": it is a folder");
  EXPECT_EQ(WorkFailureFor("/dev/null"),
            "cannot read the station file /dev/null: it is not a regular file");
  const std::string link = (folder.Path() / "LINK.TXT").string();
  // A link may point at nothing. The link itself is there, so this is a Work problem with the
  // system's reason, unlike the missing name in the next test.
  std::filesystem::create_symlink(folder.Path() / "GONE.TXT", link);
  EXPECT_EQ(WorkFailureFor(link),
            "cannot read the station file " + link + ": No such file or directory");
}

TEST(ResolveStation, ANameThatIsNoFileIsAUsageProblem) {
  testing::TempFolder folder;
  const StationOutcome<ResolvedStation> outcome =
      ResolveStation((folder.Path() / "NONE.TXT").string());
  ASSERT_FALSE(outcome.HasValue());
  EXPECT_EQ(outcome.Problem().kind, StationProblem::Kind::Usage);
  // No catalogue stations are offered as matches for a path.
  EXPECT_TRUE(outcome.Problem().rows.empty());
}

}  // namespace
}  // namespace tide
