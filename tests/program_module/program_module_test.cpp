/*
 * Checks where a module is looked for and what is said when it cannot be used. The places are
 * worked out from the program's own path as plain text, so the paths in the table need not exist.
 * The error tests use a path that does not open and a message built from its two arguments, so no
 * real module is loaded.
 */
#include "program_module/program_module.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tide {
namespace {

struct PlacesCase {
  const char* executable;
  const char* installed;
  const char* buildFolder;
};

TEST(ProgramModulePlaces, AreTheInstalledLibFolderThenTheBuildFoldersBesideTheProgram) {
  // For "/usr/bin/tidepred" the first place swaps the program's folder for its sibling, giving
  // /usr/lib/..., and the second stays under /usr/bin itself. The order is part of the contract,
  // since places[0] must be the installed one.
  for (const PlacesCase& c : {
           PlacesCase{"/usr/bin/tidepred", "/usr/lib/tidepred/modules/tidepred-drawing.so",
                      "/usr/bin/lib/tidepred/modules/tidepred-drawing.so"},
           PlacesCase{"/opt/tide/bin/tidepred-graph",
                      "/opt/tide/lib/tidepred/modules/tidepred-drawing.so",
                      "/opt/tide/bin/lib/tidepred/modules/tidepred-drawing.so"},
           PlacesCase{"/home/a/src/build/tidepred",
                      "/home/a/src/lib/tidepred/modules/tidepred-drawing.so",
                      "/home/a/src/build/lib/tidepred/modules/tidepred-drawing.so"},
       }) {
    const std::vector<std::filesystem::path> places =
        ProgramModulePlaces(c.executable, "tidepred-drawing.so");
    ASSERT_EQ(places.size(), 2u) << c.executable;
    EXPECT_EQ(places[0], std::filesystem::path(c.installed)) << c.executable;
    EXPECT_EQ(places[1], std::filesystem::path(c.buildFolder)) << c.executable;
  }
}

TEST(OpenModuleEntry, RefusesAMissingFileInOneLine) {
  try {
    OpenModuleEntry("/nonexistent/tidepred-zones.so", "tide_zone_calls", "zones");
    FAIL() << "a missing file opened";
  } catch (const std::runtime_error& error) {
    const std::string problem = error.what();
    // rfind with position 0 can match only at the start, so this tests for a prefix; what follows
    // it is left open.
    EXPECT_EQ(problem.rfind("cannot load the zones module: ", 0), 0u) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  }
}

TEST(ForeignModuleProblem, NamesTheModuleAndTheRemedy) {
  EXPECT_EQ(ForeignModuleProblem("/usr/lib/tidepred/modules/tidepred-zones.so", "zones"),
            "the zones module /usr/lib/tidepred/modules/tidepred-zones.so is not this program's: "
            "install tidepred again");
}

}  // namespace
}  // namespace tide
