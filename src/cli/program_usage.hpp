#pragma once

#include <string>

namespace tide {

// `tidepred --help`: the dialog (files, settings, keys) and the commands.
std::string ProgramUsage();

}  // namespace tide
