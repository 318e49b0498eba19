#pragma once

#include <string_view>

#include "console/output_device.hpp"

namespace tide {

// The output items shared by the screen and the printer, placed by the rules of
// the device's own column: an item that does not fit in the rest of the line
// starts on a new line unless the device is at column 1; print zones are 14
// columns wide from columns 1, 15, 29, 43 and 57.
class OutputChannel {
 public:
  explicit OutputChannel(OutputDevice& device) : device_(device) {}

  void Text(std::string_view text);  // code page 437 bytes, one item
  void Number(double value);         // free format, one item
  void Picture(std::string_view picture, double value);
  void PictureText(std::string_view picture, std::string_view text);
  void NextZone();
  void Tab(int column);
  void Blanks(int count);
  void LineEnd();
  int Column() const { return device_.Column(); }

 private:
  OutputDevice& device_;
};

}  // namespace tide
