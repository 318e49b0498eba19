#pragma once

#include <string>
#include <vector>

#include "console/screen.hpp"

namespace tide {

// One screen row as UTF-8 text, trailing blanks removed: what the script mode
// writes and what stays on the normal terminal after a fatal failure.
std::string ScreenRowText(const Screen& screen, int row);

// The rows down to the cursor (the cursor's row up to the cursor), trailing
// blanks and trailing empty rows removed: what stays on the normal terminal
// after a fatal failure. Without Unicode, the ASCII stand-ins.
std::vector<std::string> LastScreenLines(const Screen& screen, bool unicode);

}  // namespace tide
