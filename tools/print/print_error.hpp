#pragma once

#include <stdexcept>
#include <string>

namespace tide {

// A failure of tidepred-print; what() is the one-line message after the
// program's name.
struct PrintError : std::runtime_error {
  explicit PrintError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tide
