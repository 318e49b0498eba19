/*
 * Looks TERM up in terminfo and throws TerminalRefused with a full message if it is unset, unknown
 * or lacks cursor addressing. The terminfo entry is loaded only for this check and released before
 * the verdict is thrown.
 */
#include "console/terminal_check.hpp"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace tide {
namespace {

constexpr char kScriptModeHint[] =
    "; set TERM to your terminal's type, or run with input from a file or pipe (script mode, "
    "see --help)";

bool CanAddressCursor() {
  const char* move = tigetstr("cup");
  // tigetstr gives null for an absent capability and -1 for a name that is not a string
  // capability. It reads the current entry, so setupterm has to come first.
  return move != nullptr && move != reinterpret_cast<const char*>(-1);
}

}  // namespace

TerminalRefused::TerminalRefused(const std::string& what) : std::runtime_error(what) {}

std::string TermSetting() {
  const char* type = std::getenv("TERM");
  return type != nullptr && type[0] != '\0' ? type : "(not set)";
}

void CheckTerminalType() {
  int status = 0;
  if (std::getenv("TERM") == nullptr || *std::getenv("TERM") == '\0') {
    throw TerminalRefused(std::string("TERM is not set") + kScriptModeHint);
  }
  // Passing a status pointer makes setupterm return an error; with null it would print a message
  // and exit the program.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    throw TerminalRefused("unknown terminal type TERM=" + TermSetting() + kScriptModeHint);
  }
  const bool addressable = CanAddressCursor();
  del_curterm(cur_term);
  if (!addressable) {
    throw TerminalRefused("the terminal type TERM=" + TermSetting() + " cannot move the cursor" +
                          kScriptModeHint);
  }
}

}  // namespace tide
