#pragma once

#include <optional>

namespace tide {

// A key: a code page 437 character code 0..255, or one of the codes below.
using Key = int;
inline constexpr Key KeyEnter = 13;
inline constexpr Key KeyBackspace = 8;
inline constexpr Key KeyFunction = 256;  // function and cursor keys: never Q

// Thrown when input ends while the program waits for an answer (script mode).
struct InputEnded {};

// The keyboard as the dialog sees it. The front end behind it also shows the
// screen model: before every key wait and line input.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key waiting, or nothing; never waits and never forces a redraw.
  virtual std::optional<Key> PollKey() = 0;
  // Shows the screen, then waits for one key.
  virtual Key WaitKey() = 0;
  // A key of line input; firstKey is true for the first key of an answer, when
  // the screen is shown (script mode writes one snapshot per line input).
  virtual Key WaitLineKey(bool firstKey) = 0;
  // Called again and again while the program waits for a slow device (the
  // printer): shows the screen when it is due, keeps the keys typed meanwhile
  // for the next PollKey or key wait, and says whether a Q or q is among
  // them. A keyboard that cannot be watched says no.
  virtual bool QuitTypedWhileWaiting() { return false; }
  // Whether QuitTypedWhileWaiting watches a user's keys (a terminal), so
  // that a wait may last as long as the user lets it.
  virtual bool WatchedWhileWaiting() const { return false; }
};

}  // namespace tide
