#include "catalogue/installed_stations.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "station/temp_folder.hpp"

namespace tide {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(InstalledStationsFolder, TheSettingComesFirstWhenItIsNotEmpty) {
  const TempFolder prefix;
  fs::create_directories(prefix.Path() / "share/tidepred/stations");
  const fs::path executable = prefix.Path() / "bin/tidepred";
  EXPECT_EQ(InstalledStationsFolder("/my/stations", executable), fs::path("/my/stations"));
  // An empty setting counts as none, just like null below. The program file itself is never
  // created; only its path matters.
  EXPECT_EQ(InstalledStationsFolder("", executable), prefix.Path() / "share/tidepred/stations");
  EXPECT_EQ(InstalledStationsFolder(nullptr, executable),
            prefix.Path() / "share/tidepred/stations");
}

TEST(InstalledStationsFolder, IsNothingForAnInstallWithoutStations) {
  const TempFolder prefix;
  EXPECT_EQ(InstalledStationsFolder(nullptr, prefix.Path() / "bin/tidepred"), std::nullopt);
  EXPECT_EQ(InstalledStationsFolder(nullptr, fs::path()), std::nullopt);
}

TEST(InstalledStationsFolder, IsTheSourceStationsForAProgramInItsBuildTree) {
  // This test runs from the build tree, whose program has no install prefix.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  ASSERT_FALSE(error);
  const std::optional<fs::path> folder = InstalledStationsFolder(nullptr, self);
  ASSERT_TRUE(folder);
  // equivalent asks whether both paths lead to the same folder, so they may be spelled
  // differently.
  EXPECT_TRUE(fs::equivalent(*folder, TIDE_STATIONS_DIR));
  EXPECT_EQ(InstalledCataloguePath(*folder), *folder / "catalogue.csv");
}

// The build folder's link leads to the source tree's stations; an installed
// program has no such link beside it, and nothing of the build is in it.
TEST(InstalledStationsFolder, FollowsTheBuildFoldersLinkBesideTheProgramOrOneUp) {
  const TempFolder tree;
  fs::create_directories(tree.Path() / "source/stations");
  fs::create_directories(tree.Path() / "build/fuzz");
  fs::create_directory_symlink(tree.Path() / "source/stations",
                               tree.Path() / "build/source-stations");
  EXPECT_EQ(InstalledStationsFolder(nullptr, tree.Path() / "build/tidepred"),
            tree.Path() / "build/source-stations");
  EXPECT_EQ(InstalledStationsFolder(nullptr, tree.Path() / "build/fuzz/station_file_fuzz"),
            tree.Path() / "build/source-stations");
  // A folder of that name, not the build's link; and a link to nothing.
  fs::create_directories(tree.Path() / "other/source-stations");
  EXPECT_EQ(InstalledStationsFolder(nullptr, tree.Path() / "other/tidepred"), std::nullopt);
  fs::create_directories(tree.Path() / "gone");
  fs::create_directory_symlink(tree.Path() / "missing", tree.Path() / "gone/source-stations");
  EXPECT_EQ(InstalledStationsFolder(nullptr, tree.Path() / "gone/tidepred"), std::nullopt);
}

}  // namespace
}  // namespace tide
