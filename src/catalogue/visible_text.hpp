#pragma once

#include <string>
#include <string_view>

namespace tide {

// A field for a message: control bytes as escapes (a stray CR as \r, others
// as \xHH), so that they show instead of moving the terminal's cursor or
// passing for blanks.
std::string VisibleText(std::string_view text);

}  // namespace tide
