#pragma once

#include <curses.h>

#include <optional>

#include "console/keyboard.hpp"

namespace tide {

// One thing read from the terminal, as the front end sees it.
struct TerminalInput {
  std::optional<Key> key;  // a key for the program
  int scrollBack = 0;      // rows to move a view back (positive) or forward
  bool resized = false;    // the terminal changed size: never a key
};

// Reading back through the rows that left the screen: PgUp / PgDn a view
// less two rows (the marker and one row that stays in sight), Shift+Up /
// Shift+Down a row, the mouse wheel three rows.
inline constexpr int WheelRows = 3;

// What wget_wch's result means; pageRows is the step of PgUp and PgDn.
// Mouse events other than the wheel are nothing.
TerminalInput TranslateInput(int kind, wint_t typed, int pageRows);

}  // namespace tide
