#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "console/descriptor_sink.hpp"
#include "console/error_tail.hpp"

extern char** environ;

namespace tide {
namespace {

using Clock = std::chrono::steady_clock;

// How long one look at a running command lasts while the program waits for it.
constexpr int WaitSliceMilliseconds = 20;
// How long a command given up on has to end after SIGTERM before SIGKILL.
constexpr std::chrono::milliseconds TerminationGrace{1000};

std::string StatusWords(int status) {
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

// The command's standard input is the printer, and its standard error a pipe
// of its own: a message such as the shell's "not found" must not be written
// over the dialog. Its standard output goes there too (lp's "request id is
// ..." would land on the screen, and in script mode among the snapshots).
// The last line comes with a failure. SIGPIPE is ignored so that a failed
// write gives EPIPE instead of ending the program.
//
// The program keeps the pipe's reading end open as well: so it can tell how
// much of the output the command has not yet taken, and a command that has
// ended with output still in the pipe has lost it, whatever its status.
class CommandPrinterSink : public DescriptorSink {
 public:
  CommandPrinterSink(std::string command, std::chrono::milliseconds patience)
      : DescriptorSink(patience), command_(std::move(command)) {}

  ~CommandPrinterSink() override {
    // Lets a command that still takes its output finish; one that takes
    // nothing, or has failed, is ended with all it started.
    if (CloseDescriptor() && !Broken()) WaitForCommand(false);
    EndCommand();
    if (unread_ >= 0) ::close(unread_);
    if (errors_ >= 0) ::close(errors_);
  }

  // The command must take all of the output and end well: one that ends
  // before it has taken everything lost the rest, and one that ends with a
  // failing status did not print.
  void Close() override {
    if (!IsOpen()) return;
    Drain();
    CheckDevice();
    CloseDescriptor();
    const int status = WaitForCommand(true);
    if (Unread() > 0) throw EndedEarly(status, failure_location::ClosePrinter);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Explained(Failure{failure_code::DeviceFault, failure_location::ClosePrinter},
                      Named() + " failed (" + StatusWords(status) + ")");
    }
  }

 protected:
  // Looked at every line end: a command that has ended while there is still
  // output for it does not answer.
  void CheckDevice() override {
    ReadErrors();
    if (child_ > 0) {
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) Ended(status);
    }
    if (ended_ && (Pending() > 0 || Unread() > 0)) {
      throw EndedEarly(status_, failure_location::WritePrinter);
    }
  }

  bool Gone() const override { return ended_; }

  Failure WriteFailure(int error) override {
    return Explained(Failure{WriteFailureCode(error), failure_location::WritePrinter},
                     "cannot send the output to " + Named() + ": " + SystemReason(error));
  }

  Failure NotTaken(const std::string& predicate, int location) override {
    return Explained(Failure{failure_code::DeviceTimeout, location}, Named() + " " + predicate);
  }

  int Open() override {
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int errors[2];
    if (::pipe2(input, O_CLOEXEC) != 0) RefuseStart(errno);
    if (::pipe2(errors, O_CLOEXEC) != 0) {
      const int error = errno;
      ::close(input[0]);
      ::close(input[1]);
      RefuseStart(error);
    }
    const int spawned = Spawn(input[0], errors[1]);
    unread_ = input[0];
    ::close(errors[1]);
    errors_ = errors[0];
    ::fcntl(errors_, F_SETFL, ::fcntl(errors_, F_GETFL) | O_NONBLOCK);
    if (spawned != 0) {
      child_ = -1;
      ::close(input[1]);
      RefuseStart(spawned);
    }
    ::fcntl(input[1], F_SETFL, ::fcntl(input[1], F_GETFL) | O_NONBLOCK);
    return input[1];
  }

 private:
  // sh -c command, with standard input on one pipe, standard output and
  // standard error on the other; in a process group of its own, so that
  // what it starts can be ended with it.
  int Spawn(int input, int errors) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                    const_cast<char*>(command_.c_str()), nullptr};
    const int spawned = posix_spawn(&child_, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned == 0) group_ = child_;
    return spawned;
  }

  // Ends the command's process group: SIGTERM, then SIGKILL for what is
  // still there after the grace. The command itself is waited for; what it
  // started belongs to the group and goes with it.
  void EndCommand() {
    if (group_ <= 0 || child_ <= 0) return;  // none, or it has ended by itself
    const pid_t group = std::exchange(group_, -1);
    if (::kill(-group, SIGTERM) != 0) return;  // nothing of it is left
    const Clock::time_point given = Clock::now();
    while (child_ > 0 && Clock::now() - given < TerminationGrace) {
      int status = 0;
      const pid_t ended = ::waitpid(child_, &status, WNOHANG);
      if (ended == child_ || (ended < 0 && errno != EINTR)) {
        child_ = -1;
      } else {
        ::poll(nullptr, 0, WaitSliceMilliseconds);
      }
    }
    // Whatever the command started may outlive it and still hold the group.
    while (::kill(-group, 0) == 0 && Clock::now() - given < TerminationGrace) {
      ::poll(nullptr, 0, WaitSliceMilliseconds);
    }
    ::kill(-group, SIGKILL);
    if (child_ > 0) {
      int status = 0;
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      child_ = -1;
    }
  }

  void Ended(int status) {
    child_ = -1;
    ended_ = true;
    status_ = status;
  }

  // The bytes in the pipe that the command has not read.
  int Unread() const {
    int count = 0;
    if (unread_ < 0 || ::ioctl(unread_, FIONREAD, &count) != 0) return 0;
    return count;
  }

  // Takes what the command has written to its standard error so far; the
  // pipe is never left to fill, or the command would stop. At the pipe's end
  // (every writer gone) it is closed.
  void ReadErrors() {
    if (errors_ < 0) return;
    char buffer[1024];
    for (;;) {
      const ssize_t n = ::read(errors_, buffer, sizeof buffer);
      if (n > 0) {
        tail_.Add(std::string_view(buffer, static_cast<std::size_t>(n)));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        if (n == 0) {
          ::close(errors_);
          errors_ = -1;
        }
        return;  // nothing more for now, or the end
      }
    }
  }

  Failure Explained(Failure failure, std::string words) {
    ReadErrors();
    failure.explanation = std::move(words);
    failure.deviceMessage = tail_.LastLine();
    return failure;
  }

  Failure EndedEarly(int status, int location) {
    return Explained(
        Failure{failure_code::DeviceTimeout, location},
        Named() + " ended (" + StatusWords(status) + ") before it took all of the output");
  }

  std::string Named() const { return "the printer command \"" + command_ + "\""; }

  [[noreturn]] void RefuseStart(int error) {
    throw Explained(Failure{failure_code::DeviceFault, failure_location::OpenPrinter},
                    "cannot start " + Named() + ": " + SystemReason(error));
  }

  // Returns the command's wait status (0 when there is no command to wait
  // for). While it runs, its standard error is read, so that a command with
  // much to say can finish what it has taken. A command that takes nothing
  // of what is left in the pipe for the patience, or has taken all and still
  // runs, is given up: a failure with `report`, else left running (then the
  // keyboard may be gone: the program is ending).
  int WaitForCommand(bool report) {
    Clock::time_point lastTaken = Clock::now();
    int unread = Unread();
    while (child_ > 0) {
      int status = 0;
      const pid_t ended = ::waitpid(child_, &status, WNOHANG);
      if (ended == child_) {
        Ended(status);
      } else if (ended < 0 && errno != EINTR) {
        child_ = -1;
      } else {
        const Clock::time_point now = Clock::now();
        if (Unread() < unread) {
          unread = Unread();
          lastTaken = now;
        } else if (now - lastTaken >= Patience()) {
          if (!report) return 0;
          throw unread > 0
              ? NoAnswer()
              : Explained(Failure{failure_code::DeviceTimeout, failure_location::ClosePrinter},
                          Named() + " has not ended " + PatienceWords(Patience()) +
                              " after it took all of the output");
        }
        if (report) WatchTheEnd();  // keeps the screen drawn meanwhile
        pollfd readable{errors_, POLLIN, 0};
        ::poll(&readable, 1, WaitSliceMilliseconds);
        ReadErrors();
      }
    }
    ReadErrors();
    return status_;
  }

  std::string command_;
  pid_t child_ = -1;
  pid_t group_ = -1;  // the command's process group, until it is ended
  bool ended_ = false;
  int status_ = 0;
  int unread_ = -1;  // the pipe's reading end, kept to count what is not taken
  int errors_ = -1;
  ErrorTail tail_;
};

}  // namespace

std::unique_ptr<PrinterSink> MakeCommandPrinterSink(std::string command,
                                                    std::chrono::milliseconds patience) {
  return std::make_unique<CommandPrinterSink>(std::move(command), patience);
}

}  // namespace tide
