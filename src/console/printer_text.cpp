/*
 * Blanks control bytes in a copy of the text, keeping its length.
 */
#include "console/printer_text.hpp"

namespace tide {

std::string PrinterText(std::string_view text) {
  std::string printed(text);
  for (char& c : printed) {
    // Without the cast, bytes from 128 up could be negative where char is signed, and would be
    // blanked too.
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return printed;
}

}  // namespace tide
