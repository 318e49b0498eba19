#pragma once

#include <cstdint>

namespace tide {

// A device that output items are placed on: the screen or the printer. Each
// keeps its own current column; both lines are 80 columns wide.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Writes one code page 437 character at the current position.
  virtual void PutChar(std::uint8_t code) = 0;
  // Ends the current line (screen: column 1 of the next row; printer: CR LF).
  virtual void LineEnd() = 0;
  // The 1-based column where the next character goes.
  virtual int Column() const = 0;
};

inline constexpr int LineWidth = 80;

}  // namespace tide
