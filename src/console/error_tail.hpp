#pragma once

#include <string>
#include <string_view>

namespace tide {

// The last line of what a command writes to its standard error, fed in
// pieces as they arrive; only the end of the stream is held.
class ErrorTail {
 public:
  void Add(std::string_view bytes);
  // The last line that is not blank, without its line end, control
  // characters as blanks, cut to 200 bytes; empty when there is none.
  std::string LastLine() const;

 private:
  std::string held_;
};

}  // namespace tide
