#pragma once

#include <cstdio>
#include <string>

#include "print_line.hpp"

namespace tide {

// The printed lines as UTF-8 text: each line's characters, then LF after a
// line feed or a form feed character (a page break for pagers and print
// queues) after a form feed. Modes do not show in text.
class TextWriter : public PrintSink {
 public:
  explicit TextWriter(std::FILE* output) : output_(output) {}

  void Line(const PrintLine& line) override;
  void End() override;

  // False once a write has failed (a closed pipe, a full disk).
  bool Good() const { return good_; }

 private:
  std::FILE* output_;
  std::string text_;
  bool good_ = true;
};

// One line's characters as UTF-8.
std::string LineText(const PrintLine& line);

}  // namespace tide
