#pragma once

#include <string>

#include "console/screen.hpp"

namespace tide {

// How the code page 437 cells become text: as UTF-8, or as the plain-ASCII
// stand-ins for a terminal whose locale has no Unicode.
enum class RowEncoding { Utf8, Ascii };

// The first cellCount cells of one screen row as text, trailing blanks
// removed: what the script mode writes for each row, and what stays on the
// normal terminal after a fatal failure.
std::string ScreenRowText(const Screen& screen, int row, int cellCount = ScreenColumns,
                          RowEncoding encoding = RowEncoding::Utf8);

}  // namespace tide
