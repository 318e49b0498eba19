#include "console/terminal_signals.hpp"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iterator>

namespace tide {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler needs, filled before the handlers can run. A signal
// handler can reach nothing else, so this one record is static; everything
// in it is plain data that the handler only reads.
struct RestoreState {
  termios savedModes{};
  volatile std::sig_atomic_t haveModes = 0;
  char reset[256]{};
  volatile std::sig_atomic_t resetLength = 0;
  struct sigaction previous[std::size(kSignals)]{};
};

RestoreState& State() {
  static RestoreState state;
  return state;
}

extern "C" void RestoreTerminalAndReraise(int signalNumber) {
  RestoreState& state = State();
  if (state.resetLength > 0) {
    const ssize_t written =
        write(STDOUT_FILENO, state.reset, static_cast<std::size_t>(state.resetLength));
    static_cast<void>(written);
  }
  if (state.haveModes != 0) tcsetattr(STDIN_FILENO, TCSANOW, &state.savedModes);
  // SA_RESETHAND has put back the default action, SA_NODEFER leaves the
  // signal unblocked: this ends the program by the same signal.
  raise(signalNumber);
}

}  // namespace

void InstallTerminalSignalHandlers() {
  RestoreState& state = State();
  if (tcgetattr(STDIN_FILENO, &state.savedModes) == 0) state.haveModes = 1;
  struct sigaction action {};
  action.sa_handler = RestoreTerminalAndReraise;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &state.previous[i]);
    // A signal the program was started to ignore (nohup) stays ignored.
    if (state.previous[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], &action, nullptr);
  }
}

void SetTerminalResetSequence(std::string_view bytes) {
  RestoreState& state = State();
  state.resetLength = 0;
  const std::size_t length = std::min(bytes.size(), sizeof state.reset);
  std::memcpy(state.reset, bytes.data(), length);
  state.resetLength = static_cast<std::sig_atomic_t>(length);
}

void RemoveTerminalSignalHandlers() {
  RestoreState& state = State();
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &state.previous[i], nullptr);
  }
  state.resetLength = 0;
}

}  // namespace tide
