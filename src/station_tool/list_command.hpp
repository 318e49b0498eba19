#pragma once

#include <ostream>

#include "station_tool/tool_arguments.hpp"

namespace tide {

// tidepred-station list DIR: writes DIR/STALIST.T&C for the station files in
// it, naming on `err` the files left out.
int List(Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace tide
