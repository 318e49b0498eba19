#pragma once

#include <string>
#include <string_view>

namespace tide {

// Free-format number: a sign position (blank or "-"), the digits, one trailing
// blank. At most 16 significant digits for doubles (7 for singles); a value
// needing more positions gets an exponent "D+dd" ("E+dd" for singles).
std::string FormatFree(double value);
std::string FormatFreeSingle(float value);

// The free-format text without its trailing blank (" 2024", "-2.5", " .5").
std::string NumberText(double value);

// Picture format: "#" digit positions, "." the decimal point, other characters
// copied; a value too wide for the picture is shown after a "%".
std::string FormatPicture(std::string_view picture, double value);

// A "\    \" text field: as wide as the picture, longer text cut, shorter padded.
std::string FormatPictureText(std::string_view picture, std::string_view text);

}  // namespace tide
