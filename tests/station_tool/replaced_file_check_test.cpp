/*
 * Exercises the rules for when the station tool may put a new file in place of an existing one.
 * The text check and the path check are called directly, and the add, import and list commands are
 * run whole through RunTool. The command tests share one pattern: lay out a temporary folder,
 * often with a link leading to another file, run the command, then compare the status, the
 * messages and the bytes of the link's target. Cases that need a second file owner are skipped
 * unless the user is root.
 */
#include "station_tool/replaced_file_check.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "station/file_bytes.hpp"
#include "station/temp_folder.hpp"
#include "station_tool/station_list_update.hpp"
#include "station_tool/tool_error.hpp"
#include "tool_run.hpp"

namespace tide {
namespace {

using testing::RunTool;
using testing::ShippedCatalogue;
using testing::TempFolder;
using testing::ToolRun;
namespace fs = std::filesystem;

// Stands in for a file of the system's that a link could lead to.
const std::string PasswordLike =
    "root:x:0:0:root:/root:/bin/bash\n"
    "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
    "list:x:38:38:Mailing List Manager:/var/list:/usr/sbin/nologin\n";

// A user id that owns none of the test's files.
constexpr uid_t Stranger = 54321;

// A file that cannot be read yields the text "(missing)", so a later comparison fails with a
// readable value instead of meeting an empty optional.
std::string Shipped(const std::string& file) {
  return ReadFileBytes(std::string(TIDE_STATIONS_DIR) + "/" + file).value_or("(missing)");
}

std::string Table() {
  return std::string(TIDE_STATIONS_DIR) + "/constants/BOSTON.csv";
}

// Binary mode keeps \r\n and NUL bytes as given. The flush brings a write error out before the
// check. ASSERT_TRUE needs a void function and ends only this helper, so the calling test runs on
// after a failure.
void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.flush()) << file;
}

std::string Read(const fs::path& file) {
  return ReadFileBytes(file.string()).value_or("(missing)");
}

ToolRun AddInto(const fs::path& folder) {
  return RunTool(
      {"add", "noaa/8443970", "--dir", folder.string(), "--catalogue", ShippedCatalogue()});
}

// The options form a complete set, so a refusal comes from the two paths alone. The name X is what
// a successful import leaves on a line of its own in the output.
ToolRun ImportTo(const std::string& table, const fs::path& output) {
  return RunTool({"import", table, "-o", output.string(), "--name", "X", "--phase", "greenwich",
                  "--utc-offset", "-5", "--units", "metres"});
}

// Sorted because directory iteration has no fixed order. A link is listed under its own name, not
// its target's.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Owner-differs cases need a second owner: only root can give a file away.
#define SKIP_UNLESS_ROOT()                                                          \
  if (::geteuid() != 0) {                                                           \
    GTEST_SKIP() << "a link of another owner needs root to chown the test's files"; \
  }

// Blank lines, a quoted line, a missing last line end and even an empty text still count as a
// list. Control bytes do not, except after \x1a, which ends the text that is judged.
TEST(StationListText, IsNamesWithAPlainFileNameAfterEach) {
  struct Case {
    std::string text;
    bool list;
  };
  // The case with a NUL gives its length, 25, because a plain literal would stop at that byte: 22
  // characters of text, 2 for \r\n and 1 for the NUL.
  const std::vector<Case> cases{
      {Shipped("STALIST.T&C"), true},
      {"", true},
      {"BOSTON MA   BOSTON.TXT\r\n\r\n  \r\nSEATTLE   SEATTLE.TXT", true},
      {"\"BOSTON MA   BOSTON.TXT\"\n", true},
      {"BOSTON MA   BOSTON.TXT\r\n\x1a\x01\x02 anything after the end", true},
      {PasswordLike, false},
      {"BOSTON.TXT\r\n", false},  // no name before the file
      {"BOSTON MA   BOSTON.TXT\r\n\x01\x02\x03", false},
      {std::string("BOSTON MA   BOSTON.TXT\r\n\0", 25), false},
      {"BOSTON MA   BOS\x7fTON.TXT\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsStationListText(c.text), c.list) << c.text;
}

TEST(CheckReplaceable, PassesANewNameAndAUsersOwnLinkToTheirOwnList) {
  const TempFolder folder;
  EXPECT_NO_THROW(
      CheckReplaceable((folder.Path() / "NEW.TXT").string(), ReplacedKind::StationFile));
  Write(folder.Path() / "shared.lst", Shipped("STALIST.T&C"));
  // The relative target is resolved from the link's own folder, not from the directory the test
  // runs in.
  fs::create_symlink("shared.lst", folder.Path() / "STALIST.T&C");
  EXPECT_NO_THROW(
      CheckReplaceable((folder.Path() / "STALIST.T&C").string(), ReplacedKind::StationList));
  // An empty file holds nothing that replacing it could lose, and it passes for a station file as
  // well as for a list.
  Write(folder.Path() / "empty", "");
  EXPECT_NO_THROW(CheckReplaceable((folder.Path() / "empty").string(), ReplacedKind::StationFile));
}

TEST(StationAdd, FollowsTheUsersOwnLinkToTheirOwnList) {
  const TempFolder folder;
  const fs::path shared = folder.Path() / "shared.lst";
  Write(shared, "SEATTLE WA (9447130)   SEATTLE.TXT\r\n");
  fs::create_symlink("shared.lst", folder.Path() / "STALIST.T&C");
  const ToolRun run = AddInto(folder.Path());
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  // Renaming a new file over the link's name would leave a regular file there and the shared list
  // unchanged. The link must survive and its target must hold the new line.
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "STALIST.T&C"));
  EXPECT_NE(Read(shared).find("BOSTON.TXT\r\n"), std::string::npos);
}

// A list that is some other text, however it got there: one line, and the
// folder as it was (no station file either).
TEST(StationAdd, RefusesAListThatIsNotOneAndWritesNothing) {
  std::string binary(3000, '\0');
  // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats: 0, 37, 74 and
  // so on. The 3000 bytes therefore include NULs and other control bytes.
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37 % 256);
  for (const std::string& text : {PasswordLike, binary}) {
    const TempFolder folder;
    const fs::path other = folder.Path() / "passwd";
    Write(other, text);
    // The target stays outside m3, so the listing of m3 shows only the link, and a station file or
    // temporary file left behind would be noticed.
    const fs::path m3 = folder.Path() / "m3";
    fs::create_directory(m3);
    fs::create_symlink(other, m3 / "STALIST.T&C");
    const ToolRun run = AddInto(m3);
    EXPECT_EQ(run.status, ToolFileBad);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              (m3 / "STALIST.T&C").string() + ": is not a station list, so it is not replaced\n");
    EXPECT_EQ(Read(other), text);
    EXPECT_EQ(FilesIn(m3), std::vector<std::string>{"STALIST.T&C"});
  }
}

TEST(StationAdd, RefusesAListLinkOfAnotherOwner) {
  SKIP_UNLESS_ROOT();
  const TempFolder folder;
  const fs::path list = folder.Path() / "own.lst";
  // A sound list, so that the owner of the link is the only ground for refusal.
  const std::string text = "SEATTLE WA (9447130)   SEATTLE.TXT\r\n";
  Write(list, text);
  const fs::path m3 = folder.Path() / "m3";
  fs::create_directory(m3);
  fs::create_symlink(list, m3 / "STALIST.T&C");
  // lchown changes the link itself, where chown would follow it and give away the target, leaving
  // no difference in the expected direction.
  ASSERT_EQ(::lchown((m3 / "STALIST.T&C").c_str(), Stranger, Stranger), 0);
  const ToolRun run = AddInto(m3);
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, (m3 / "STALIST.T&C").string() +
                         ": a symbolic link whose owner is not the owner of its target " +
                         list.string() + ": not followed, nothing written\n");
  EXPECT_EQ(Read(list), text);
  EXPECT_EQ(FilesIn(m3), std::vector<std::string>{"STALIST.T&C"});
}

// Another user's link to a name not there yet would have the file made where
// they chose.
TEST(CheckReplaceable, RefusesADanglingLinkOfAnotherOwner) {
  SKIP_UNLESS_ROOT();
  const TempFolder folder;
  const fs::path link = folder.Path() / "IMP.TXT";
  fs::create_symlink(folder.Path() / "made-there", link);
  // The link's target does not exist, so there is no target owner to compare with and no content
  // to judge. The check must throw all the same, and must not create the target while looking.
  ASSERT_EQ(::lchown(link.c_str(), Stranger, Stranger), 0);
  EXPECT_THROW(CheckReplaceable(link.string(), ReplacedKind::StationFile), ToolError);
  EXPECT_FALSE(fs::exists(folder.Path() / "made-there"));
}

TEST(StationImport, RefusesAnOutputThatIsNotAStationFile) {
  const TempFolder folder;
  const fs::path other = folder.Path() / "passwd";
  Write(other, PasswordLike);
  const fs::path output = folder.Path() / "imp.TXT";
  fs::create_symlink(other, output);
  const ToolRun run = ImportTo(Table(), output);
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, output.string() + ": is not a station file, so it is not replaced\n");
  EXPECT_EQ(Read(other), PasswordLike);
}

TEST(StationImport, ReplacesAStationFileThroughTheUsersOwnLink) {
  const TempFolder folder;
  const fs::path station = folder.Path() / "BOSTON.TXT";
  Write(station, Shipped("BOSTON.TXT"));
  fs::create_symlink(station, folder.Path() / "imp.TXT");
  const ToolRun run = ImportTo(Table(), folder.Path() / "imp.TXT");
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  EXPECT_TRUE(fs::is_symlink(folder.Path() / "imp.TXT"));
  // The name given to the import, alone on its line, shows that the new content went to the link's
  // target.
  EXPECT_NE(Read(station).find("\r\nX\r\n"), std::string::npos) << Read(station);
}

// However the output names the table: itself, a link to it, another hard
// link of it.
TEST(StationImport, RefusesAnOutputThatIsTheTable) {
  const TempFolder folder;
  const fs::path table = folder.Path() / "tab.csv";
  // The import works on a copy, so a failing test overwrites the temporary table and not the
  // shipped one.
  const std::string text = Read(Table());
  Write(table, text);
  fs::create_symlink(table, folder.Path() / "link.csv");
  fs::create_hard_link(table, folder.Path() / "hard.csv");
  // The hard link has a path of its own and is no symbolic link, so comparing resolved paths would
  // not find it; only the identity of the file does. The table is read again after each name,
  // since the next round needs it whole.
  for (const char* name : {"tab.csv", "link.csv", "hard.csv"}) {
    const fs::path output = folder.Path() / name;
    const ToolRun run = ImportTo(table.string(), output);
    EXPECT_EQ(run.status, ToolFileBad) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err,
              "cannot write " + output.string() + ": it is the input " + table.string() + "\n");
    EXPECT_EQ(Read(table), text) << name;
  }
}

TEST(StationList, RefusesToReplaceAFileThatIsNotAList) {
  const TempFolder folder;
  // A real station gives the command something to list, so the refusal is due to the file behind
  // the existing list name.
  Write(folder.Path() / "BOSTON.TXT", Shipped("BOSTON.TXT"));
  const fs::path other = folder.Path() / "passwd";
  Write(other, PasswordLike);
  fs::create_symlink(other, folder.Path() / "STALIST.T&C");
  const ToolRun run = RunTool({"list", folder.Path().string()});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(Read(other), PasswordLike);
}

}  // namespace
}  // namespace tide
