#pragma once

#include <cstdio>
#include <memory>

#include "console/keyboard.hpp"
#include "console/screen.hpp"

namespace tide {

// The screens could not be written to the script's standard output (error:
// the failed write's errno): the dialog ends, as nobody sees its questions.
struct ScreenOutputFailed {
  int error;
};

// How the program ended, for the front end's last act.
enum class EndKind { Normal, Fatal, InputEnded };

// A front end renders the screen model and delivers keys. Terminal: ncursesw
// on a real terminal. Script: standard input is not a terminal; every byte is a
// key and the whole screen is written to standard output before every key wait
// and line input, and once more at the end.
class FrontEnd : public Keyboard {
 public:
  // Last act: the terminal is restored (after a fatal failure the last screen's
  // rows up to the cursor are printed); the script writes its last snapshot.
  virtual void Finish(EndKind kind) = 0;
  // A case begins, its first screen just cleared: what the terminal keeps
  // for scrolling back starts afresh, so the user looks back through this
  // case's screens only (never the title screens or an earlier case). The
  // script has nothing to keep.
  virtual void BeginCase() = 0;
  // The errno of the first write of the screens that failed, or 0. A key
  // wait after it throws ScreenOutputFailed; the last act only keeps it.
  virtual int OutputError() const { return 0; }
};

std::unique_ptr<FrontEnd> MakeScriptFrontEnd(const Screen& screen, std::FILE* input,
                                             std::FILE* output);
// The terminal front end keeps the rows that leave the screen for scrolling
// back, so it watches the screen while it runs.
std::unique_ptr<FrontEnd> MakeTerminalFrontEnd(Screen& screen);

}  // namespace tide
