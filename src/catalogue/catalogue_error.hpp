#pragma once

#include <stdexcept>
#include <string>

namespace tide {

// A catalogue file that cannot be read, or a row that is damaged. what() is
// one line: "FILE:LINE: what is wrong" (the line left out when it is 0).
struct CatalogueError : std::runtime_error {
  CatalogueError(const std::string& fileName, int line, const std::string& what)
      : std::runtime_error(
            OneLine(fileName + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what)) {}

 private:
  // A damaged field quoted in the message may hold line ends of its own.
  static std::string OneLine(std::string message) {
    for (char& c : message) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    return message;
  }
};

}  // namespace tide
