#pragma once

#include <string>
#include <string_view>

namespace tide {

// A message that quotes what the user typed, made one line for standard
// error: control characters and DEL become C escapes ("\n", "\t", "\x1b").
std::string OneLine(std::string_view message);

}  // namespace tide
