// tidepred-print: the printer stream as UTF-8 text or as a PDF.
#include <csignal>
#include <string_view>
#include <vector>

#include "print_tool/print_tool.hpp"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with EFBIG, which is reported as any
  // failed write is, instead of killing the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  // A reader that goes away (`| head`) makes a write fail with EPIPE, which
  // ends the work quietly, instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return tide::RunPrintTool(arguments);
}
