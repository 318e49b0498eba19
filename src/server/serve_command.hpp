#pragma once

#include "cli/command_table.hpp"

namespace tide {

// `tidepred serve`: the predictions over HTTP and the page (see serve_loop).
const CommandEntry& ServeCommand();

// The program's commands: those a request may run, and serve.
std::span<const CommandEntry> ProgramCommandsWithServe();

}  // namespace tide
