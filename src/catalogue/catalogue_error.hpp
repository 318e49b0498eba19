#pragma once

#include <stdexcept>
#include <string>

namespace tide {

// A catalogue file that cannot be read, or a row that is damaged. what() is
// one line: "FILE:LINE: what is wrong" (the line left out when it is 0).
struct CatalogueError : std::runtime_error {
  CatalogueError(const std::string& fileName, int line, const std::string& what)
      : std::runtime_error(fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) +
                           ": " + what) {}
};

}  // namespace tide
