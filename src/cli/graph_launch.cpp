// tidepred's entry for graph: it runs tidepred-graph from the folder of the
// running program with the same arguments, so that its output, messages and
// exit status are the user's answer.
#include "cli/graph_launch.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command_table.hpp"
#include "command_kit/command_errors.hpp"
#include "core/graphics_build.hpp"

namespace tide {

namespace {

// The sibling is found from the running program's own file, never through
// PATH or the current folder: another tidepred-graph must not stand in for it.
std::string GraphProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    throw WorkFailure("cannot run " + std::string(GraphProgramName) +
                      ": the running program's folder is unknown: " + error.message());
  }
  return (self.parent_path() / GraphProgramName).string();
}

int RunGraphProgram(std::span<const std::string> args, OutputStream& out) {
  // A build without graphics has no tidepred-graph: say what it needs rather
  // than that a file is missing (--help included: there is nothing to help with).
  if constexpr (!GraphicsBuilt) throw WorkFailure(std::string(GraphicsNotBuilt));
  out.Flush();
  std::string path = GraphProgramPath();
  std::vector<std::string> words(args.begin(), args.end());
  std::vector<char*> argv;
  argv.push_back(path.data());
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  const int reason = errno;  // execv returns only when it failed
  throw WorkFailure("cannot run " + path + ": " + std::strerror(reason));
}

}  // namespace

const CommandEntry& GraphCommand() {
  // The usage is tidepred-graph's own: `tidepred graph --help` runs it too.
  static const CommandEntry entry{
      GraphCommandName, GraphSynopsis, GraphSummary, {}, RunGraphProgram};
  return entry;
}

}  // namespace tide
