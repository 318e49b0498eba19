#include "station/station_folders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::InFolder;
using testing::TempFolder;

TEST(LocateStationFile, TriesTheCurrentFolderFirstThenTheInstalledOne) {
  const TempFolder here, installed;
  here.Write("HERE.TXT", "here");
  here.Write("BOTH.TXT", "here");
  installed.Write("BOTH.TXT", "installed");
  installed.Write("THERE.TXT", "installed");
  std::filesystem::create_directory(here.Path() / "AFOLDER");
  installed.Write("AFOLDER", "installed");
  const InFolder inside(here.Path());
  const StationFolders folders{installed.Path().string()};
  const std::string there = (installed.Path() / "THERE.TXT").string();
  const struct {
    std::string typed, opened;
  } cases[] = {
      {"HERE.TXT", "HERE.TXT"},
      {"BOTH.TXT", "BOTH.TXT"},        // the current folder's, though both have it
      {"THERE.TXT", there},            // only the installed folder has it
      {"NOWHERE.TXT", "NOWHERE.TXT"},  // left to fail as before
      {"AFOLDER", "AFOLDER"},          // here, though no file: the program refuses it as before
      {"", ""},
      {there, there},  // absolute names are not looked up
  };
  for (const auto& c : cases) EXPECT_EQ(LocateStationFile(c.typed, folders), c.opened) << c.typed;
  EXPECT_EQ(LocateStationFile("THERE.TXT", StationFolders{}), "THERE.TXT");
}

// The format's files come from a system whose names ignore case: a name
// typed in another case opens the one file that matches it so.
TEST(LocateStationFile, TakesTheOneFileOfTheNameInAnyCase) {
  const TempFolder here, installed;
  here.Write("BOSTON.TXT", "here");
  here.Write("Twin.txt", "one");
  here.Write("TWIN.TXT", "other");
  std::filesystem::create_directory(here.Path() / "SUB");
  here.Write("SUB/DEEP.TXT", "deep");
  installed.Write("THERE.TXT", "installed");
  std::filesystem::create_directory(here.Path() / "FOLDER.TXT");
  const InFolder inside(here.Path());
  const StationFolders folders{installed.Path().string()};
  const struct {
    std::string typed, opened;
  } cases[] = {
      {"boston.txt", "BOSTON.TXT"},     {"Boston.Txt", "BOSTON.TXT"},
      {"twin.txt", "twin.txt"},  // two match: none is taken
      {"Twin.txt", "Twin.txt"},  // the exact name is
      {"SUB/deep.txt", "SUB/DEEP.TXT"}, {"there.txt", (installed.Path() / "THERE.TXT").string()},
      {"folder.txt", "folder.txt"},  // a folder is no file
  };
  for (const auto& c : cases) EXPECT_EQ(LocateStationFile(c.typed, folders), c.opened) << c.typed;
}

}  // namespace
}  // namespace tide
