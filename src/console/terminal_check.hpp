#pragma once

#include <stdexcept>
#include <string>

namespace tide {

// The terminal cannot show the screen; what() is the whole one-line message,
// naming TERM and pointing to script mode.
struct TerminalRefused : std::runtime_error {
  explicit TerminalRefused(const std::string& what);
};

// TERM as it is set.
std::string TermSetting();

// Refuses, before curses starts, a terminal type that terminfo does not know
// and one that cannot move the cursor to a cell (TERM=dumb): on such a
// terminal the screen would come out as a broken frame.
void CheckTerminalType();

}  // namespace tide
