#pragma once

#include <string>
#include <string_view>

namespace tide {

// Text from a file (a station's name) as the printer gets it: every byte
// below 32 as a blank. The printer would take such a byte as a command (ESC
// starts one, CR and FF move the paper), while the screen shows it as a
// glyph of the code page.
std::string PrinterText(std::string_view text);

}  // namespace tide
