#pragma once

#include <span>
#include <string_view>

namespace tide {

// tidepred-print's command line: the arguments after the program's name.
// Returns the exit status (0 done, 1 a file that could not be read or
// written, 2 a usage error); messages go to standard error. A reader of the
// output that goes away ends it quietly with 0 (SIGPIPE must be ignored).
int RunPrintTool(std::span<const std::string_view> arguments);

}  // namespace tide
