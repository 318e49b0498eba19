// A command run into memory writes the bytes the program writes to its
// standard output and standard error for the same arguments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/run_command_line.hpp"
#include "command_kit/output_sink.hpp"
#include "graph_command/graph_commands.hpp"
#include "station/temp_folder.hpp"

namespace tide {
namespace {

// A run that never took place keeps status -1, which differs from the 0 and 2 expected of real
// runs below.
struct CommandRun {
  int status = -1;
  std::string results;
  std::string messages;
};

// Binary mode and unformatted iterators keep each byte, line ends and spaces included, as a PNG
// needs. A file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CommandRun IntoMemory(const std::vector<std::string>& args) {
  MemoryOutput results, messages;
  CommandRun run;
  run.status = RunCommandLine(args, CommandsWithGraph(), results, messages);
  run.results = results.Bytes();
  run.messages = messages.Bytes();
  return run;
}

// As the program's main runs it: on descriptors 1 and 2, here files.
CommandRun OnStandardStreams(const std::vector<std::string>& args) {
  const testing::TempFolder folder;
  const std::string out = (folder.Path() / "out").string(), err = (folder.Path() / "err").string();
  // Text still waiting in the stdio buffers belongs to the test's own output. Unless it is flushed
  // now, it could be written after the descriptors are switched and land in the files compared.
  std::fflush(stdout);
  std::fflush(stderr);
  // These duplicates keep hold of the real output and error, so that both can be put back after
  // the run.
  const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
  const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // This return comes before descriptors 1 and 2 are touched, so there is nothing to put back; the
  // empty run's status of -1 then shows up in the comparison.
  if (savedOut < 0 || savedErr < 0 || outFile < 0 || errFile < 0) return {};
  ::dup2(outFile, STDOUT_FILENO);
  ::dup2(errFile, STDERR_FILENO);
  CommandRun run;
  // Without sinks the command writes to the process's own streams, which now lead to the two
  // files.
  run.status = RunCommandLine(args, CommandsWithGraph());
  ::dup2(savedOut, STDOUT_FILENO);
  ::dup2(savedErr, STDERR_FILENO);
  // Descriptors 1 and 2 stay open: dup2 made them references of their own to the saved streams.
  for (const int fd : {savedOut, savedErr, outFile, errFile}) ::close(fd);
  run.results = Contents(out);
  run.messages = Contents(err);
  return run;
}

// A path names the station file outright, where the bare word "boston" in the cases below makes
// the program choose a station and say so in its messages.
const std::string Boston = std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT";

TEST(MemoryRun, GivesTheStandardStreamsBytesForEveryFormat) {
  const std::vector<std::vector<std::string>> cases{
      {"events", Boston, "2026-12-01", "2026-12-03"},
      {"events", Boston, "2026-12-01", "--format", "csv"},
      {"hourly", Boston, "2026-12-01", "--format", "json"},
      {"at", Boston, "2026-12-01T06:30", "2026-12-01T18:00", "--utc"},
      {"events", "boston", "2026-12-01"},  // the note of the station chosen
      {"stations", "boston", "--limit", "2"},
      {"--version"},
      {"events", Boston, "2026-02-30"},  // a usage error: one line, status 2
      {"graph", Boston, "2026-12-01", "2026-12-07", "-o", "-", "--format", "png"},
      {"graph", Boston, "2026-12-01", "2026-12-02", "-o", "-", "--format", "svg", "--dark"},
      // (A PDF is left out: it carries the second it was made in.)
  };
  // Both runs happen in this one process, one after the other, so a case belongs here only if its
  // output is the same each time it is run.
  for (const std::vector<std::string>& args : cases) {
    const CommandRun memory = IntoMemory(args);
    const CommandRun standard = OnStandardStreams(args);
    const std::string what = args[0] + " " + args.back();
    EXPECT_EQ(memory.status, standard.status) << what;
    EXPECT_EQ(memory.results, standard.results) << what;
    EXPECT_EQ(memory.messages, standard.messages) << what;
  }
}

// The comparison above would also hold if both ways wrote nothing, so this test pins down some of
// the content itself.
TEST(MemoryRun, HoldsWhatEachCommandSays) {
  const CommandRun png = IntoMemory({"graph", Boston, "2026-12-01", "-o", "-", "--format", "png"});
  EXPECT_EQ(png.status, 0);
  // The eight bytes of the PNG signature. None of them is zero, so the literal is compared in
  // full.
  EXPECT_EQ(png.results.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(png.messages, "");
  const CommandRun chosen = IntoMemory({"events", "boston", "2026-12-01"});
  EXPECT_EQ(chosen.status, 0);
  EXPECT_NE(chosen.results.find("BOSTON"), std::string::npos);
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the prefix.
  EXPECT_EQ(chosen.messages.rfind("tidepred: ", 0), 0u) << chosen.messages;
  const CommandRun refused = IntoMemory({"events", Boston, "2026-02-30"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.results, "");
  EXPECT_EQ(refused.messages.rfind("tidepred events: ", 0), 0u) << refused.messages;
  // The first line end is also the last character, so there is one line. The prefix check above
  // rules out an empty text, for which both sides would be npos.
  EXPECT_EQ(refused.messages.find('\n'), refused.messages.size() - 1);
}

}  // namespace
}  // namespace tide
