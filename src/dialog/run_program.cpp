#include "dialog/run_program.hpp"

#include "core/failure.hpp"
#include "dialog/report_failure.hpp"
#include "dialog/run_case.hpp"
#include "dialog/title_screens.hpp"

namespace tide {

namespace {

// Shown below the last question while the end waits for a slow printer.
void SayThePrinterIsAwaited(Console& console) {
  if (console.screen.CursorColumn() != 1) console.out.LineEnd();
  console.out.Text("waiting for the printer: Q stops");
  console.out.LineEnd();
}

}  // namespace

int RunProgram(Program& program, Console& console, std::vector<std::string>& lastWords) {
  try {
    ShowTitleScreens(console);
    while (RunCase(program, console)) {
    }
    console.printer.Close([&console] { SayThePrinterIsAwaited(console); });
  } catch (const Failure& failure) {
    // Fatal: the message stays on the screen; no key is awaited.
    ReportFailure(console, failure);
    lastWords = FailureInPlainWords(failure);
    return 1;
  }
  console.screen.Clear();
  return 0;
}

}  // namespace tide
