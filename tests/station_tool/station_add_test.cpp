/*
 * Runs the station tool's add command on temporary folders and checks its exit status, its output
 * and the exact bytes of the files left behind. Most tests go through Add, which supplies the
 * target folder and the shipped catalogue, and read the results back with In and FilesIn. The
 * shipped station files serve as the expected output, so a change in number format, line ends or
 * column widths shows as a difference. Refused commands are also checked for leaving the folder
 * empty in several tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "station/file_bytes.hpp"
#include "station/temp_folder.hpp"
#include "tool_run.hpp"

namespace tide {
namespace {

using testing::RunTool;
using testing::ShippedCatalogue;
using testing::TempFolder;
namespace fs = std::filesystem;

// The ids stand in the same order as the first four files below. That order matters for an empty
// folder, where the list gets its lines in the order the ids are given.
const std::vector<std::string> ShippedIds{"noaa/8443970", "noaa/9447130", "noaa/8729840",
                                          "noaa/ACT6651"};
// The last entry is the station list, not a station, so this holds one more item than the ids.
const std::vector<std::string> ShippedFiles{"BOSTON.TXT", "SEATTLE.TXT", "PENSACOL.TXT",
                                            "CHASHARB.TXT", "STALIST.T&C"};

std::string Shipped(const std::string& file) {
  return ReadFileBytes(std::string(TIDE_STATIONS_DIR) + "/" + file).value_or("(missing)");
}

// A file that is not there reads as "(missing)", so a test that expects contents fails with a
// readable difference.
std::string In(const TempFolder& folder, const std::string& file) {
  return ReadFileBytes((folder.Path() / file).string()).value_or("(missing)");
}

// Puts the command word in front and the folder and catalogue options behind, so a caller passes
// ids and further options between them. A test of an option without its value cannot use this,
// since the option would take the appended "--dir" as its value.
testing::ToolRun Add(const TempFolder& folder, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "add");
  arguments.insert(arguments.end(),
                   {"--dir", folder.Path().string(), "--catalogue", ShippedCatalogue()});
  return RunTool(arguments);
}

std::vector<std::string> FilesIn(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no set order; sorting lets the tests compare with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(StationAdd, ReproducesTheShippedStationsAndTheirListInPlace) {
  const TempFolder folder;
  // The folder already holds every station under its shipped name, so add has to recognise its own
  // files. CHASHARB.TXT is the telling one: in an empty folder the same station is written as
  // CHARHARB.TXT.
  for (const std::string& file : ShippedFiles) folder.Write(file, Shipped(file));
  const testing::ToolRun run = Add(folder, ShippedIds);
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  for (const std::string& file : ShippedFiles) EXPECT_EQ(In(folder, file), Shipped(file)) << file;
  // An unchanged count shows that no second file was made for a station already present.
  EXPECT_EQ(FilesIn(folder).size(), ShippedFiles.size());
}

TEST(StationAdd, WritesTheShippedBytesIntoAnEmptyFolder) {
  const TempFolder folder;
  const testing::ToolRun run = Add(folder, ShippedIds);
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  EXPECT_EQ(In(folder, "BOSTON.TXT"), Shipped("BOSTON.TXT"));
  EXPECT_EQ(In(folder, "SEATTLE.TXT"), Shipped("SEATTLE.TXT"));
  EXPECT_EQ(In(folder, "PENSACOL.TXT"), Shipped("PENSACOL.TXT"));
  // The shipped CHASHARB abbreviates Charleston as "Chas."; the rule takes
  // four letters of each word.
  EXPECT_EQ(In(folder, "CHARHARB.TXT"), Shipped("CHASHARB.TXT"));
  // Both names have eight letters, so the swap leaves the rest of the line and its columns as they
  // were.
  std::string list = Shipped("STALIST.T&C");
  list.replace(list.find("CHASHARB"), 8, "CHARHARB");
  EXPECT_EQ(In(folder, "STALIST.T&C"), list);
  EXPECT_NE(run.out.find("wrote " + (folder.Path() / "BOSTON.TXT").string() +
                         ": BOSTON MA (8443970) (noaa/8443970, 34 of 37 constituents)\n"),
            std::string::npos)
      << run.out;
}

TEST(StationAdd, WritesALongNameShortSoThatTheListKeepsItsColumns) {
  const TempFolder folder;
  const testing::ToolRun run = Add(
      folder,
      {"ticon/charles_river_new_charles_river_dam_at_boston_ma-1104715-usa-usgs", "noaa/BOS1113"});
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  const std::string name = "CHARLES RIVER NEW CHARLES RIVER DAM AT BOSTON MA (1104715)";
  // File names start after 63 characters. The name above has 58, so five blanks follow it. The
  // name must not be longer than 63, because the unsigned subtraction would wrap round to a huge
  // count.
  const auto listLine = [](const std::string& listed, const std::string& fileName) {
    return listed + std::string(63 - listed.size(), ' ') + fileName + "\r\n";
  };
  // The first station's full id, without its "ticon/", has 65 characters and would run past the
  // column by itself, so only its number 1104715 is put in the brackets.
  EXPECT_EQ(In(folder, "STALIST.T&C"),
            listLine(name, "CHARRIVE.TXT") +
                listLine("BOSTON CHANNEL LIGHT NO.5 MA CURRENT (BOS1113)", "BOSTCHAN.TXT"));
  // The name that ends the data file must be the same short one as in the list.
  const std::string file = In(folder, "CHARRIVE.TXT");
  EXPECT_TRUE(file.ends_with("\r\n" + name + "\r\n")) << file;
}

TEST(StationAdd, KeepsEveryLineTheListHadAndReplacesTheLineOfTheSameFile) {
  const TempFolder folder;
  // The four lines cover a station add knows nothing of, a line whose file gets replaced, a quoted
  // name and a last line without a line end.
  const std::string before =
      "MY OWN HARBOUR                                                 MINE.TXT\r\n"
      "OLD BOSTON LINE                                                BOSTON.TXT\r\n"
      "\"A, QUOTED LINE\"                                               Q.TXT\r\n"
      "a line without an end";
  folder.Write("STALIST.T&C", before);
  folder.Write("MINE.TXT", "mine");
  folder.Write("BOSTON.TXT", Shipped("BOSTON.TXT"));  // Boston itself: replaced
  ASSERT_EQ(Add(folder, {"noaa/8443970", "noaa/9447130"}).status, ToolSucceeded);
  // Boston's new line takes the place of the old one instead of going to the end. The unended last
  // line first gets its CR LF, since Seattle's line would otherwise be joined to it.
  EXPECT_EQ(In(folder, "STALIST.T&C"),
            "MY OWN HARBOUR                                                 MINE.TXT\r\n"
            "BOSTON MA (8443970)                                            BOSTON.TXT\r\n"
            "\"A, QUOTED LINE\"                                               Q.TXT\r\n"
            "a line without an end\r\n"
            "SEATTLE WA (9447130)                                           SEATTLE.TXT\r\n");
  EXPECT_EQ(In(folder, "MINE.TXT"), "mine");
}

TEST(StationAdd, NeverOverwritesAnotherStationsFile) {
  const TempFolder folder;
  folder.Write("BOSTON.TXT", Shipped("SEATTLE.TXT"));  // another station under Boston's name
  // Contents that are no station at all must be kept just as another station's are, so both names
  // count as taken and the next number, 3, is used.
  folder.Write("BOSTON2.TXT", "not a station file");
  const testing::ToolRun run = Add(folder, {"noaa/8443970"});
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  EXPECT_EQ(In(folder, "BOSTON.TXT"), Shipped("SEATTLE.TXT"));
  EXPECT_EQ(In(folder, "BOSTON2.TXT"), "not a station file");
  EXPECT_EQ(In(folder, "BOSTON3.TXT"), Shipped("BOSTON.TXT"));
  EXPECT_NE(run.out.find("BOSTON.TXT holds another station: chose BOSTON3.TXT\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(In(folder, "STALIST.T&C"),
            "BOSTON MA (8443970)                                            BOSTON3.TXT\r\n");
}

TEST(StationAdd, TwoStationsOfOneNameGetTwoFilesAndAgainReplacesEach) {
  const TempFolder folder;
  // Both stations have the same place name, and only the id in brackets tells them apart. The
  // second one therefore moves on to DARWIN2.TXT.
  const std::vector<std::string> darwins{"ticon/darwin-168-aus-uhslc_fd",
                                         "ticon/darwin-63230-aus-bom"};
  ASSERT_EQ(Add(folder, darwins).status, ToolSucceeded);
  const std::string first = In(folder, "DARWIN.TXT"), second = In(folder, "DARWIN2.TXT");
  EXPECT_TRUE(first.ends_with("DARWIN NORTHERN TERRITORY (DARWIN-168-AUS-UHSLC_FD)\r\n"));
  EXPECT_TRUE(second.ends_with("DARWIN NORTHERN TERRITORY (DARWIN-63230-AUS-BOM)\r\n"));
  const std::string list = In(folder, "STALIST.T&C");
  // Adding them again, the other way round, replaces their files.
  ASSERT_EQ(Add(folder, {darwins[1], darwins[0]}).status, ToolSucceeded);
  // Were the file names handed out by order alone, the reversed ids would swap the two contents.
  // Each station has to be matched with the file that already holds it, and its line in the list
  // stays where it was.
  EXPECT_EQ(FilesIn(folder),
            (std::vector<std::string>{"DARWIN.TXT", "DARWIN2.TXT", "STALIST.T&C"}));
  EXPECT_EQ(In(folder, "DARWIN.TXT"), first);
  EXPECT_EQ(In(folder, "DARWIN2.TXT"), second);
  EXPECT_EQ(In(folder, "STALIST.T&C"), list);
}

TEST(StationAdd, TakesAnotherUtcOffset) {
  const TempFolder folder;
  ASSERT_EQ(Add(folder, {"noaa/8443970", "--utc-offset", "0"}).status, ToolSucceeded);
  // The shipped file pairs the amplitude 4.498 with the epoch 35.72. Another offset changes the
  // epoch and leaves the amplitude; the line ends in the search make sure the whole line matches.
  EXPECT_NE(In(folder, "BOSTON.TXT").find("\r\n4.498,250.80\r\n"), std::string::npos);
}

// --utc-offset reads as the command line's does: a number of hours from -12
// to +14 in whole minutes.
TEST(StationAdd, ReadsTheUtcOffsetAsTheCommandLineDoes) {
  // Takes in both limits and two fractions that are whole minutes: 5.75 hours are 345 minutes and
  // 0.5 are 30.
  for (const char* offset : {"-12", "+14", "5.75", "0.5"}) {
    const TempFolder folder;
    EXPECT_EQ(Add(folder, {"noaa/8443970", "--utc-offset", offset}).status, ToolSucceeded)
        << offset;
  }
  // The range is not symmetrical, so -14 is refused though +14 is taken. 5.123 hours are 307.38
  // minutes, not a whole number. The D exponent that station files may use is not accepted here.
  for (const std::string offset : {"-13", "-14", "5.123", "1d0", "nan"}) {
    const TempFolder folder;
    const testing::ToolRun run = Add(folder, {"noaa/8443970", "--utc-offset", offset});
    EXPECT_EQ(run.status, ToolUsageError) << offset;
    EXPECT_EQ(run.err, testing::UtcOffsetRefusal(offset));
    EXPECT_TRUE(FilesIn(folder).empty()) << offset;
  }
}

TEST(StationAdd, RefusesUnknownIdsBeforeWritingAnything) {
  const TempFolder folder;
  // The good id comes first on purpose: a tool that wrote each station as it went would leave
  // BOSTON.TXT behind before it met the bad one.
  const testing::ToolRun run = Add(folder, {"noaa/8443970", "noaa/0000000"});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.err,
            "noaa/0000000: no station of that id in the catalogue (tidepred-station find TEXT "
            "shows the ids)\n");
  EXPECT_TRUE(FilesIn(folder).empty());
}

TEST(StationAdd, TakesStationWordsAsTheCommandsDo) {
  const TempFolder folder;
  // One word is enough when it settles on a single station. Words that match several are a usage
  // error, and words that match none give the same status as an unknown id.
  ASSERT_EQ(Add(folder, {"Boston"}).status, ToolSucceeded);
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"BOSTON.TXT", "STALIST.T&C"}));
  EXPECT_TRUE(In(folder, "BOSTON.TXT").ends_with("BOSTON MA (8443970)\r\n"));
  const testing::ToolRun several = Add(folder, {"sydney"});
  EXPECT_EQ(several.status, ToolUsageError);
  EXPECT_NE(several.err.find("add: 'sydney' matches "), std::string::npos) << several.err;
  const testing::ToolRun none = Add(folder, {"zzqx"});
  EXPECT_EQ(none.status, ToolFileBad);
  EXPECT_EQ(none.err,
            "zzqx: no catalogue station of that name (tidepred-station find TEXT shows the names "
            "and ids)\n");
}

TEST(StationAdd, RefusesASubordinateStationNamingTheReferenceItCanAdd) {
  const TempFolder folder;
  // Again a good id comes first, so the empty folder below shows that every id is checked before
  // the first write.
  const testing::ToolRun run = Add(folder, {"noaa/8443970", "noaa/8447939"});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.err,
            "noaa/8447939 (Little Harbor) is a subordinate station: its tides are computed from "
            "noaa/8452660 by published time and height differences; a station data file holds "
            "harmonic constants only (tidepred-station add noaa/8452660 adds the reference "
            "station)\n");
  EXPECT_TRUE(FilesIn(folder).empty());
  // The reference it names is one add takes, a current's with its depth bin.
  EXPECT_EQ(Add(folder, {"noaa/8452660"}).status, ToolSucceeded);
  const testing::ToolRun current = Add(folder, {"noaa/ACT1951"});
  EXPECT_NE(current.err.find("(tidepred-station add noaa/COD0911@5 adds"), std::string::npos)
      << current.err;
  // Runs the very id the message proposes, so the advice given to the user is known to work.
  EXPECT_EQ(Add(folder, {"noaa/COD0911@5"}).status, ToolSucceeded);
}

TEST(StationAdd, TakesAShortIdAsTheLongId) {
  const TempFolder a, b;
  // The short id is the number inside the long one, without the place name in front and the parts
  // behind.
  ASSERT_EQ(Add(a, {"ticon/6143"}).status, ToolSucceeded);
  ASSERT_EQ(Add(b, {"ticon/nantes_salorges-6143-fra-refmar"}).status, ToolSucceeded);
  // The names are compared as well because the loop below visits only the files of the first
  // folder; one found only in the second would go unnoticed.
  EXPECT_EQ(FilesIn(a), FilesIn(b));
  for (const std::string& file : FilesIn(a)) EXPECT_EQ(In(a, file), In(b, file)) << file;
}

TEST(StationAdd, RefusesAWrongCommandLine) {
  const TempFolder folder;
  // These go straight to RunTool so that nothing is appended: the bare "--dir" has to stay the
  // last word. The offset 15 is a number but lies past +14, while "east" is no number.
  for (const std::vector<std::string>& wrong :
       std::vector<std::vector<std::string>>{{"add"},
                                             {"add", "noaa/8443970", "--utc-offset", "15"},
                                             {"add", "noaa/8443970", "--utc-offset", "east"},
                                             {"add", "noaa/8443970", "--dir"},
                                             {"add", "noaa/8443970", "--frobnicate"}}) {
    const testing::ToolRun run = RunTool(wrong);
    EXPECT_EQ(run.status, ToolUsageError) << wrong.back();
    EXPECT_NE(run.err.find("(see tidepred-station --help)"), std::string::npos) << run.err;
  }
  // The command line is well formed here and the folder is what is wrong, so the status is
  // ToolFileBad and the message names the path instead of pointing to the help.
  const testing::ToolRun missing =
      RunTool({"add", "noaa/8443970", "--dir", (folder.Path() / "none").string()});
  EXPECT_EQ(missing.status, ToolFileBad);
  EXPECT_EQ(missing.err, (folder.Path() / "none").string() + ": does not exist\n");
  const std::string file = folder.Write("file", "x");
  const testing::ToolRun notFolder = RunTool({"add", "noaa/8443970", "--dir", file});
  EXPECT_EQ(notFolder.status, ToolFileBad);
  EXPECT_EQ(notFolder.err, file + ": is not a folder\n");
}

TEST(StationAdd, NamesTheLineOfADamagedCatalogue) {
  const TempFolder folder;
  std::string catalogue = Shipped("catalogue.csv");
  const std::size_t third = catalogue.find('\n', catalogue.find('\n') + 1) + 1;
  catalogue.replace(catalogue.find(",tide,", third), 6, ",wave,");
  const std::string file = folder.Write("damaged.csv", catalogue);
  const testing::ToolRun run =
      RunTool({"add", "noaa/8443970", "--dir", folder.Path().string(), "--catalogue", file});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.err, file + ":3: kind \"wave\" is neither tide nor current\n");
}

}  // namespace
}  // namespace tide
