#pragma once

#include <string>

#include "console/keyboard.hpp"
#include "console/output_channel.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"

namespace tide {

class FrontEnd;

// The devices of one run, bundled for the dialog and the products.
struct Console {
  Screen& screen;
  OutputChannel& out;  // items on the screen
  Printer& printer;
  OutputChannel& printOut;  // items on the printer
  Keyboard& keyboard;
  std::string headingDate;  // YYYY-MM-DD, built once at start-up
  // The front end behind the keyboard, told when a case begins; none where
  // the dialog runs without one (in tests).
  FrontEnd* frontEnd = nullptr;
};

}  // namespace tide
