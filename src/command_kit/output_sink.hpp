#pragma once

#include <string>
#include <string_view>

namespace tide {

// Where a command's bytes end up: a file descriptor (standard output and
// error of the program) or memory, for a caller that runs a command into a
// buffer from any thread. A sink holds no process-wide state.
class OutputSink {
 public:
  virtual ~OutputSink();
  // Takes all of `bytes`, or throws: OutputClosed when the reader went away,
  // WorkFailure with the system's reason for any other failed write.
  virtual void Put(std::string_view bytes) = 0;
  // Whether a person reads it on a terminal, so that a list fits its width.
  virtual bool IsTerminal() const = 0;
};

// Writes to a descriptor the caller keeps open. A closed pipe is EPIPE only
// where SIGPIPE is ignored; the program's command line ignores it.
class DescriptorOutput final : public OutputSink {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) {}
  void Put(std::string_view bytes) override;
  bool IsTerminal() const override;

 private:
  int fd_;
};

// Keeps the bytes; never a terminal, so its lists keep whole values as a
// file or pipe gets them.
class MemoryOutput final : public OutputSink {
 public:
  void Put(std::string_view bytes) override { bytes_ += bytes; }
  bool IsTerminal() const override { return false; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace tide
