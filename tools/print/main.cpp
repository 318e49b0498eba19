// tidepred-print: the printer stream as UTF-8 text or as a PDF.
#include <string_view>
#include <vector>

#include "print_tool.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return tide::RunPrintTool(arguments);
}
