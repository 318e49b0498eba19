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

}  // namespace
}  // namespace tide
