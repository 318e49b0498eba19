#pragma once

#include <string>

namespace tide {

// What tidepred-station --help prints: the commands' synopses and paragraphs
// from their registry, between the program's own lines.
std::string StationToolUsage();

}  // namespace tide
