/*
 * Turns one curses read into a key, a scroll distance or a resize notice. TranslateInput splits
 * function key codes from characters, and a mouse code leads to a second lookup for the event
 * itself. A result with none of the three set stands for input to pass over.
 */
#include "console/terminal_input.hpp"

#include "core/cp437.hpp"

namespace tide {
namespace {

TerminalInput KeyInput(Key key) {
  TerminalInput input;
  input.key = key;
  return input;
}

TerminalInput ScrollInput(int rows) {
  TerminalInput input;
  input.scrollBack = rows;
  return input;
}

TerminalInput MouseInput() {
  MEVENT event{};
  if (getmouse(&event) != OK) return {};
  if ((event.bstate & BUTTON4_PRESSED) != 0) return ScrollInput(WheelRows);
#ifdef BUTTON5_PRESSED
  if ((event.bstate & BUTTON5_PRESSED) != 0) return ScrollInput(-WheelRows);
#endif
  return {};
}

TerminalInput FunctionKeyInput(wint_t typed, int pageRows) {
  switch (typed) {
    case KEY_RESIZE: {
      TerminalInput input;
      input.resized = true;
      return input;
    }
    case KEY_MOUSE:
      return MouseInput();
    case KEY_PPAGE:
      return ScrollInput(pageRows);
    case KEY_NPAGE:
      return ScrollInput(-pageRows);
    case KEY_SR:  // Shift+Up
      return ScrollInput(1);
    case KEY_SF:  // Shift+Down
      return ScrollInput(-1);
    case KEY_ENTER:
      return KeyInput(KeyEnter);
    case KEY_BACKSPACE:
      return KeyInput(KeyBackspace);
    default:
      return KeyInput(KeyFunction);
  }
}

}  // namespace

TerminalInput TranslateInput(int kind, wint_t typed, int pageRows) {
  if (kind == KEY_CODE_YES) return FunctionKeyInput(typed, pageRows);
  if (typed == '\r' || typed == '\n') return KeyInput(KeyEnter);
  if (typed == 8 || typed == 127) return KeyInput(KeyBackspace);
  // Tab has to be tested before the next line, which turns the remaining codes below 32, such as
  // 27 for Escape, into KeyFunction.
  if (typed == '\t') return KeyInput(Key{'\t'});
  if (typed < 32) return KeyInput(KeyFunction);
  // When the lookup yields no code the result is empty, and the front end's ReadKey reads on.
  if (const auto code = UnicodeToCp437(static_cast<char32_t>(typed))) return KeyInput(Key{*code});
  return {};
}

}  // namespace tide
