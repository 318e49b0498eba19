// tidepred-station: makes, checks and lists station data files.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "station_tool/station_tool.hpp"

namespace {

constexpr int kExitFailure = 1;

// A reader that has gone (`| head`) ends the output quietly, as the program's
// commands do; any other failed write is a failure of the work.
int CheckOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  if (errno == EPIPE) return status;
  std::cerr << "tidepred-station: cannot write the output: " << std::strerror(errno) << '\n';
  return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with EFBIG, which is reported as any
  // failed write is, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  // Ignored rather than fatal: `add` must not stop between writing a station
  // file and updating the station list because a reader closed its pipe.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return CheckOutput(tide::RunStationTool(arguments, std::cout, std::cerr));
}
