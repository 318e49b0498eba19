#pragma once

#include <string>

#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"

namespace tide {

// The devices of one run, bundled for the dialog and the products.
struct Console {
  Screen& screen;
  OutputChannel& out;      // items on the screen
  Printer& printer;
  OutputChannel& printOut; // items on the printer
  Keyboard& keyboard;
  std::string headingDate;  // YYYY-MM-DD, built once at start-up
};

}  // namespace tide
