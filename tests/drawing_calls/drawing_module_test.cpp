/*
 * Checks that the drawing module is loaded at run time and that a graph can be drawn through the
 * calls it provides. Two tests offer files that must be refused and read the error's text. The
 * last one loads the real module and takes one picture through the three outcomes: drawn, too low
 * and failed.
 */
#include "drawing_calls/drawing_module.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tide {
namespace {

// Returns the error's text, or an empty string if loading succeeded, so callers can compare
// messages.
std::string LoadProblem(const std::filesystem::path& path) {
  try {
    LoadDrawingCallsFrom(path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

TEST(LoadDrawingCallsFrom, RefusesAFileThatIsNotASharedObjectInOneLine) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char folder[] = "/tmp/tide-module-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path path = std::filesystem::path(folder) / DrawingModuleName;
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // loading starts.
  std::ofstream(path) << "not a shared object\n";
  const std::string problem = LoadProblem(path);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(problem.rfind("cannot load the drawing module: ", 0), 0u) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
}

TEST(LoadDrawingCallsFrom, RefusesASharedObjectWithoutTheCalls) {
  // The C library is a shared object, but no drawing module.
  const std::string problem = LoadProblem("libc.so.6");
  EXPECT_NE(problem.find(" is not this program's: install tidepred again"), std::string::npos)
      << problem;
}

TEST(LoadDrawingCalls, FindsTheBuildFoldersModuleAndDrawsThroughIt) {
  const DrawingCalls& calls = LoadDrawingCalls();
  EXPECT_EQ(calls.version, DrawingCallsVersion);
  GraphPicture picture;
  picture.caption = {"Test station"};
  picture.units = "ft";
  picture.curve = {{0, -1}, {12, 1}, {24, -1}};
  std::string bytes, problem;
  int least = 0;
  EXPECT_EQ(calls.drawGraph(picture, GraphFormat::Svg, least, AppendTo(bytes), AppendTo(problem)),
            DrawingStatus::Drawn)
      << problem;
  EXPECT_GT(least, 0);
  EXPECT_EQ(bytes.rfind("<?xml", 0), 0u);
  // One pixel under the least height the first call reported, the nearest size that must be
  // refused.
  picture.height = least - 1;
  bytes.clear();
  EXPECT_EQ(calls.drawGraph(picture, GraphFormat::Png, least, AppendTo(bytes), AppendTo(problem)),
            DrawingStatus::TooLow);
  EXPECT_EQ(bytes, "");
  // The height is valid again, so only the zero width can cause the failure.
  picture.height = 500;
  picture.width = 0;
  EXPECT_EQ(calls.drawGraph(picture, GraphFormat::Png, least, AppendTo(bytes), AppendTo(problem)),
            DrawingStatus::Failed);
  EXPECT_EQ(problem, "a picture must be 1 to 20000 pixels wide and high");
}

}  // namespace
}  // namespace tide
