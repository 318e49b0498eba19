#pragma once

#include <string_view>

namespace tide {

// Ctrl-C, SIGTERM, SIGHUP and SIGQUIT while curses owns the terminal: the
// handler puts the terminal back (saved modes, then the reset sequences) and
// ends the program by the same signal, so that the shell sees how it ended.
//
// Install before curses starts, so that curses keeps its hands off these
// signals and the saved modes are those of the normal terminal.
void InstallTerminalSignalHandlers();
// The bytes that undo curses' changes (cursor, attributes, keypad mode, the
// alternate screen); written by the handler. Longer sequences are cut.
void SetTerminalResetSequence(std::string_view bytes);
// The terminal is back in the program's hands: default actions again.
void RemoveTerminalSignalHandlers();

}  // namespace tide
