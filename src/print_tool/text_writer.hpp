#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include "print_tool/print_line.hpp"

namespace tide {

// The printed lines as UTF-8 text: each line's characters, then LF after a
// line feed or a form feed character (a page break for pagers and print
// queues) after a form feed; the pieces of a long line join into one. Modes do not show in text. A
// failed write (a full disk, a closed pipe) stops the work at once: FailedWrite with `what`, the
// name of the output in messages.
class TextWriter : public PrintSink {
 public:
  TextWriter(std::FILE* output, std::string what) : output_(output), what_(std::move(what)) {}

  void Line(const PrintLine& line) override;
  void End() override;

 private:
  std::FILE* output_;
  std::string what_;
  std::string text_;
};

// One line's characters as UTF-8.
std::string LineText(const PrintLine& line);

}  // namespace tide
