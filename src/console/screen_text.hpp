#pragma once

#include <string>

#include "console/screen.hpp"

namespace tide {

// One screen row as UTF-8 text, trailing blanks removed: what the script mode
// writes and what stays on the normal terminal after a fatal failure.
std::string ScreenRowText(const Screen& screen, int row);

}  // namespace tide
