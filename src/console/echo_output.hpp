#pragma once

#include <string_view>

#include "console/console.hpp"

namespace tide {

// A product's output: every item goes to the screen and, while echo is on, the
// same item to the printer, each device placing it by its own column. Products
// write each line once through this.
class EchoOutput {
 public:
  EchoOutput(Console& console, bool echo) : console_(console), echo_(echo) {}

  void Text(std::string_view text);
  // Text from a file: on paper without the bytes the printer takes as
  // commands (PrinterText).
  void FileText(std::string_view text);
  void Number(double value);
  void Picture(std::string_view picture, double value);
  void PictureText(std::string_view picture, std::string_view text);
  void NextZone();
  void Tab(int column);
  void Blanks(int count);
  void LineEnd();
  bool Echo() const { return echo_; }

 private:
  Console& console_;
  bool echo_;
};

}  // namespace tide
