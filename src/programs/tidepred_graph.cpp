// tidepred-graph: the drawing of `tidepred graph`, a program of its own so that
// only it loads cairo and the fonts. tidepred runs it with the arguments after
// `graph`; its messages speak as `tidepred graph`.
#include <string>
#include <vector>

#include "cli/run_command_line.hpp"
#include "graph_command/graph_command.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tide::RunOneCommand(tide::GraphDrawingCommand(), args);
}
