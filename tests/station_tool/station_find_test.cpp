/*
 * Runs the find command of the station tool against the shipped catalogue and checks what it
 * prints. Find adds the command word and the catalogue to a test's arguments, and Rows and
 * FirstWord cut the output into lines and station ids. Station rows are expected on the standard
 * output, while the note about further matches and the errors go to the error stream, so the tests
 * look at the two apart. The refusal tests call RunTool directly to control the whole command
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.hpp"

namespace tide {
namespace {

using testing::RunTool;
using testing::ShippedCatalogue;

// The arguments are taken by value because they are extended on both sides: {"boston"} becomes
// find boston --catalogue and the catalogue's path.
testing::ToolRun Find(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "find");
  arguments.insert(arguments.end(), {"--catalogue", ShippedCatalogue()});
  return RunTool(arguments);
}

// Only text closed by a line end counts as a row: "a\nb" gives one row, "a", and an empty output
// gives none.
std::vector<std::string> Rows(const std::string& out) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    rows.push_back(out.substr(start, end - start));
  }
  return rows;
}

// Without a blank, find returns npos and substr gives the whole row, so an empty row gives an
// empty word.
std::string FirstWord(const std::string& row) {
  return row.substr(0, row.find(' '));
}

TEST(StationFind, ShowsOneRowPerStationBestFirst) {
  const testing::ToolRun run = Find({"boston", "--kind", "tide", "--limit", "1"});
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  ASSERT_EQ(Rows(run.out).size(), 1u);
  // The whole output is compared, which fixes the order of the columns and the two blanks between
  // them.
  EXPECT_EQ(run.out, "noaa/8443970  tide  Boston  Boston, MA  US  42.3539  -71.0503\n");
  EXPECT_NE(run.err.find("more stations match (--limit N shows N, --limit 0 all)"),
            std::string::npos);
}

TEST(StationFind, FindsTheSameInAnyWordOrderAndCase) {
  const testing::ToolRun a = Find({"charleston", "harbor", "--limit", "0"});
  const testing::ToolRun b = Find({"HARBOR", "Charleston", "--limit", "0"});
  ASSERT_EQ(a.status, ToolSucceeded);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.err, "");  // --limit 0: all shown, nothing more to say
  // A station's id also works as a search word.
  EXPECT_EQ(FirstWord(Find({"noaa/ACT6651"}).out), "noaa/ACT6651");
}

TEST(StationFind, SortsByDistanceAndShowsItNearAPosition) {
  const testing::ToolRun run = Find({"--near", "47.6026,-122.3393", "--limit", "3"});
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  const std::vector<std::string> rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(FirstWord(rows[0]), "noaa/9447130");
  // The position is that of the station expected first, so its distance rounds to 0.0.
  EXPECT_TRUE(rows[0].ends_with("  0.0 km")) << rows[0];
  for (const std::string& row : rows) EXPECT_TRUE(row.ends_with(" km")) << row;
}

// "--near 47.6026N 122.3393W" as typed without quotes: the two words are one
// position, as quoted, and the words after it are the search's.
TEST(StationFind, TakesAPositionOfTwoWordsWithoutQuotes) {
  const testing::ToolRun quoted = Find({"--near", "47.6026N 122.3393W", "--limit", "3"});
  ASSERT_EQ(quoted.status, ToolSucceeded) << quoted.err;
  EXPECT_EQ(FirstWord(Rows(quoted.out).at(0)), "noaa/9447130");
  // In the second pair the longitude starts with a minus sign. It must be taken as the other half
  // of the position and not as an option.
  for (const std::vector<std::string>& near :
       {std::vector<std::string>{"47.6026N", "122.3393W"}, {"47.6026", "-122.3393"}}) {
    const testing::ToolRun run = Find({"--near", near[0], near[1], "--limit", "3"});
    EXPECT_EQ(run.status, ToolSucceeded) << run.err;
    EXPECT_EQ(run.out, quoted.out) << near[0];
  }
  // No limit, so the loop below sees every match and not just the nearest few.
  const testing::ToolRun words =
      Find({"--near", "47.6026N", "122.3393W", "seattle", "--limit", "0"});
  ASSERT_EQ(words.status, ToolSucceeded) << words.err;
  for (const std::string& row : Rows(words.out)) {
    EXPECT_NE(row.find("Seattle"), std::string::npos) << row;
  }
  // The loop above would pass on an empty output. Here at(0) throws if there is no row.
  EXPECT_EQ(FirstWord(Rows(words.out).at(0)), "noaa/9447130");
}

TEST(StationFind, ListsEveryStationByNameWithNoWords) {
  const testing::ToolRun run = Find({});
  ASSERT_EQ(run.status, ToolSucceeded) << run.err;
  const std::vector<std::string> rows = Rows(run.out);
  EXPECT_EQ(rows.size(), 20u);  // the default limit
  EXPECT_NE(run.err.find(" more stations match (--limit N shows N"), std::string::npos) << run.err;
  const testing::ToolRun currents = Find({"--kind", "current", "--limit", "0"});
  ASSERT_EQ(currents.status, ToolSucceeded) << currents.err;
  // A lower bound, so the test does not depend on the exact number of current stations.
  EXPECT_GT(Rows(currents.out).size(), 800u);
  for (const std::string& row : Rows(currents.out)) {
    // The two blanks on each side match the kind column, not a station name that contains the
    // word.
    EXPECT_NE(row.find("  current  "), std::string::npos) << row;
  }
  EXPECT_EQ(currents.err, "");
}

// The command line is in order, so the status is not that of a usage error. The message repeats
// the search, with the kind in brackets after the words.
TEST(StationFind, SaysSoAndFailsWhenNothingMatches) {
  const testing::ToolRun run = Find({"atlantis", "--kind", "current"});
  EXPECT_EQ(run.status, ToolFileBad);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "no station matches \"atlantis (current)\"\n");
}

TEST(StationFind, RefusesAWrongCommandLine) {
  // These lines are passed on without the catalogue option, so that "--sort" or "42.3" stays the
  // last word. Latitude 91 and longitude 181 lie just past their ranges of 90 and 180.
  for (const std::vector<std::string>& wrong :
       std::vector<std::vector<std::string>>{{"find", "--kind", "tides", "x"},
                                             {"find", "x", "--limit", "-1"},
                                             {"find", "x", "--limit", "2.5"},
                                             {"find", "--near", "42.3"},
                                             {"find", "--near", "91,0"},
                                             {"find", "--near", "0,181"},
                                             {"find", "--near", "north,west"},
                                             {"find", "x", "--sort"}}) {
    const testing::ToolRun run = RunTool(wrong);
    EXPECT_EQ(run.status, ToolUsageError) << wrong.back();
    EXPECT_NE(run.err.find("(see tidepred-station --help)"), std::string::npos) << run.err;
  }
}

// The message depends on how far reading got: "north,0" splits into two halves and only the faulty
// one is quoted, while "91,0" reads as numbers and is quoted whole. Likewise "many" is not a
// number, but "2.5" and "-1" are numbers that cannot be counts.
TEST(StationFind, RefusesWrongSearchOptionsInTheseWords) {
  const struct {
    std::vector<std::string> options;
    std::string said;
  } cases[] = {
      {{"--near", "42.3"},
       "--near: \"42.3\" is not a position: expected LAT,LON in degrees (48.38,-4.49 or 48.38N "
       "4.49W)"},
      {{"--near", "91,0"}, "--near: \"91,0\" has a latitude outside -90..90"},
      {{"--near", "0,-181"}, "--near: \"0,-181\" has a longitude outside -180..180"},
      {{"--near", "north,0"}, "--near: \"north\" is not a number"},
      {{"--kind", "tides"}, "--kind is tide or current, not \"tides\""},
      {{"--limit", "2.5"}, "--limit: \"2.5\" is not a count (0 for every match)"},
      {{"--limit", "-1"}, "--limit: \"-1\" is not a count (0 for every match)"},
      {{"--limit", "many"}, "--limit: \"many\" is not a number"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments{"find", "x"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const testing::ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, ToolUsageError) << c.said;
    EXPECT_EQ(run.err, "tidepred-station: " + c.said + " (see tidepred-station --help)\n");
  }
}

}  // namespace
}  // namespace tide
