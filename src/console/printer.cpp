#include "console/printer.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "console/failure.hpp"

extern char** environ;

namespace tide {
namespace {

constexpr std::string_view DefaultPrinterFile = "PRINTER.PRN";
constexpr std::string_view CarriageReturnLineFeed = "\r\n";
constexpr std::uint8_t FormFeedByte = 12;
// Bytes held back between line ends; a line end always sends what is held.
constexpr std::size_t HoldLimit = 4096;

int WriteFailureCode(int error) {
  switch (error) {
    case ENOSPC:
      return failure_code::OutOfPaper;
    case EPIPE:
      return failure_code::DeviceTimeout;
    default:
      return failure_code::DeviceFault;
  }
}

// Writes to a file descriptor that is opened on the first write: a session
// that prints nothing leaves no file and starts no command.
class DescriptorSink : public PrinterSink {
 public:
  ~DescriptorSink() override { CloseDescriptor(); }

  void Write(std::string_view bytes) override {
    if (fd_ < 0) fd_ = Open();
    held_.append(bytes);
    if (held_.size() >= HoldLimit) Flush();
  }

  void Flush() override {
    if (fd_ < 0 || held_.empty()) return;
    CheckDevice();
    const int error = SendHeld();
    if (error != 0) throw Failure{WriteFailureCode(error), failure_location::WritePrinter};
  }

 protected:
  // Returns an open descriptor or throws the open failure.
  virtual int Open() = 0;

  // Raises the failure of a device that has stopped taking output.
  virtual void CheckDevice() {}

  bool IsOpen() const { return fd_ >= 0; }

  // Sends the bytes of a line that never ended (nothing can be reported any
  // more) and closes the descriptor.
  void CloseDescriptor() {
    if (fd_ < 0) return;
    if (!held_.empty()) SendHeld();
    ::close(fd_);
    fd_ = -1;
  }

 private:
  // Returns 0, or the errno of the write that failed; what failed is dropped.
  int SendHeld() {
    std::size_t sent = 0;
    int error = 0;
    while (sent < held_.size()) {
      const ssize_t n = ::write(fd_, held_.data() + sent, held_.size() - sent);
      if (n < 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
      sent += static_cast<std::size_t>(n);
    }
    held_.clear();
    return error;
  }

  int fd_ = -1;
  std::string held_;
};

class FilePrinterSink : public DescriptorSink {
 public:
  explicit FilePrinterSink(std::string path) : path_(std::move(path)) {}

 protected:
  int Open() override {
    // A file grown past the process's size limit then gives a failed write
    // (EFBIG, a printer failure) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw Failure{failure_code::DeviceFault, failure_location::OpenPrinter};
    return fd;
  }

 private:
  std::string path_;
};

// The command's standard input is the printer. SIGPIPE is ignored so that a
// command that has gone gives a failed write (EPIPE) instead of ending us.
class PipePrinterSink : public DescriptorSink {
 public:
  explicit PipePrinterSink(std::string command) : command_(std::move(command)) {}

  ~PipePrinterSink() override {
    CloseDescriptor();
    WaitForCommand();
  }

  // The command must take all of the output and end well: one that has
  // already ended lost what was still in the pipe, and one that ends with a
  // failing status did not print.
  void Close() override {
    if (!IsOpen()) return;
    Flush();
    CheckDevice();
    CloseDescriptor();
    const int status = WaitForCommand();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Failure{failure_code::DeviceFault, failure_location::ClosePrinter};
    }
  }

 protected:
  // A command that has ended while there is still output for it does not answer.
  void CheckDevice() override {
    if (child_ <= 0) return;
    int status = 0;
    if (::waitpid(child_, &status, WNOHANG) == child_) {
      child_ = -1;
      throw Failure{failure_code::DeviceTimeout, failure_location::WritePrinter};
    }
  }

  int Open() override {
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) Refuse();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    const char* shell = "/bin/sh";
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                    const_cast<char*>(command_.c_str()), nullptr};
    const int spawned = posix_spawn(&child_, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (spawned != 0) {
      child_ = -1;
      ::close(ends[1]);
      Refuse();
    }
    return ends[1];
  }

 private:
  // Returns the command's wait status (0 when there is no command to wait for).
  int WaitForCommand() {
    int status = 0;
    if (child_ > 0) {
      while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
      }
      child_ = -1;
    }
    return status;
  }

  [[noreturn]] static void Refuse() {
    throw Failure{failure_code::DeviceFault, failure_location::OpenPrinter};
  }

  std::string command_;
  pid_t child_ = -1;
};

}  // namespace

std::unique_ptr<PrinterSink> OpenPrinterSink(const char* setting) {
  const std::string_view value = setting == nullptr ? std::string_view() : setting;
  if (value.empty()) return std::make_unique<FilePrinterSink>(std::string(DefaultPrinterFile));
  if (value.front() == '|') return std::make_unique<PipePrinterSink>(std::string(value.substr(1)));
  return std::make_unique<FilePrinterSink>(std::string(value));
}

void Printer::PutChar(std::uint8_t code) {
  const char byte = static_cast<char>(code);
  sink_.Write(std::string_view(&byte, 1));
  // Control bytes take no column on paper.
  if (code < 32) return;
  if (++column_ > LineWidth) LineEnd();
}

void Printer::LineEnd() {
  column_ = 1;
  sink_.Write(CarriageReturnLineFeed);
  sink_.Flush();
}

void Printer::FormFeed() {
  PutChar(FormFeedByte);
  LineEnd();
}

void Printer::RawSequence(std::string_view bytes) {
  sink_.Write(bytes);
  LineEnd();
}

}  // namespace tide
