#include "dialog/run_program.hpp"

#include "core/failure.hpp"
#include "dialog/report_failure.hpp"
#include "dialog/run_case.hpp"
#include "dialog/title_screens.hpp"

namespace tide {

int RunProgram(Program& program, Console& console, std::vector<std::string>& lastWords) {
  try {
    ShowTitleScreens(console);
    while (RunCase(program, console)) {
    }
    console.printer.Close();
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
