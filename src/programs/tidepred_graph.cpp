// tidepred-graph: `tidepred graph` as a program of its own, with the same
// arguments, output and messages (which speak as `tidepred graph`).
#include <csignal>
#include <string>
#include <vector>

#include "cli/run_command_line.hpp"
#include "graph_command/graph_command.hpp"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with EFBIG, which is reported as any
  // failed write is, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tide::RunOneCommand(tide::GraphDrawingCommand(), args);
}
