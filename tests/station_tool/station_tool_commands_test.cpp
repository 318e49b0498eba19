#include "station_tool/station_tool_commands.hpp"

#include <gtest/gtest.h>

#include <string>

#include "station_tool/station_tool_usage.hpp"

namespace tide {
namespace {

// The help is made from the registry: each command's synopsis line, then,
// after the program's own lines, each paragraph, both in the registry's order.
TEST(StationToolUsage, GivesEachRegisteredCommandsSynopsisAndParagraphInOrder) {
  const std::string usage = StationToolUsage();
  std::size_t synopsisAt = 0;
  std::size_t paragraphAt = usage.find("\n\nMakes, checks and lists");
  ASSERT_NE(paragraphAt, std::string::npos);
  for (const StationToolCommand& command : StationToolCommands()) {
    const std::string line = "tidepred-station " + std::string(command.name) + " " +
                             std::string(command.synopsis) + "\n";
    const std::size_t found = usage.find(line, synopsisAt);
    ASSERT_NE(found, std::string::npos) << command.name;
    EXPECT_LT(found, paragraphAt) << command.name;
    synopsisAt = found + line.size();
    const std::size_t paragraph = usage.find(command.summary, paragraphAt);
    ASSERT_NE(paragraph, std::string::npos) << command.name;
    EXPECT_TRUE(command.summary.starts_with(command.name)) << command.name;
    paragraphAt = paragraph + command.summary.size();
  }
  EXPECT_TRUE(usage.starts_with("Usage: tidepred-station import TABLE"));
  EXPECT_TRUE(usage.ends_with("2 a usage error.\n"));
}

}  // namespace
}  // namespace tide
