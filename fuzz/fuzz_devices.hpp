#pragma once

// Checks on the devices after a target has written to them.

#include <string_view>

#include "console/screen.hpp"
#include "fuzz_check.hpp"

namespace tide::fuzz {

inline void CheckScreen(const Screen& screen) {
  Check(screen.CursorRow() >= 1 && screen.CursorRow() <= ScreenRows, "cursor row");
  Check(screen.CursorColumn() >= 1 && screen.CursorColumn() <= ScreenColumns, "cursor column");
}

// No printed line holds more than 80 characters of code 32 or above.
inline void CheckPrintedLines(std::string_view printed) {
  int columns = 0;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    if (printed.substr(i, 2) == "\r\n") {
      columns = 0;
      ++i;
    } else if (static_cast<unsigned char>(printed[i]) >= 32) {
      Check(++columns <= 80, "printed line longer than 80 columns");
    }
  }
}

}  // namespace tide::fuzz
