#pragma once

#include <string>
#include <string_view>

#include "command_kit/output_sink.hpp"

namespace tide {

// The reader of the output went away (`| head`): the command ends quietly.
struct OutputClosed {};

// Buffered writing to a sink (standard output, standard error or memory). A
// closed pipe throws OutputClosed; any other failed write throws WorkFailure
// with the system's reason. Rows are appended to `Buffer()` and handed over
// with `Commit()`, so that a row costs no call of its own.
class OutputStream {
 public:
  explicit OutputStream(OutputSink& sink) : sink_(sink) {}
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  std::string& Buffer() { return buffer_; }
  void Write(std::string_view text) {
    buffer_ += text;
    Commit();
  }
  // Writes the buffer out once it holds a good amount.
  void Commit() {
    if (buffer_.size() >= FlushSize) Flush();
  }
  void Flush();
  bool IsTerminal() const { return sink_.IsTerminal(); }

 private:
  static constexpr std::size_t FlushSize = 1 << 16;
  OutputSink& sink_;
  std::string buffer_;
};

}  // namespace tide
