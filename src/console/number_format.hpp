#pragma once

#include <string>
#include <string_view>

namespace tide {

// Free-format number: a sign position (blank or "-"), the digits, one trailing
// blank. The value is rounded to 16 significant digits; when the fixed form
// would need more than 16 digit positions, zeros between the point and the
// first digit included, it is written d.ddd with an exponent "D+dd", trailing
// zeros and a bare point dropped: 1E20 gives " 1D+20 ". -0 is written as 0.
// Values without digits are named: " NAN ", " INF ", "-INF ".
std::string FormatFree(double value);

// The free-format text without its trailing blank (" 2024", "-2.5", " .5").
std::string NumberText(double value);

// Picture format: "#" digit positions, "." the decimal point, other characters
// copied. The first run of "#" with at most one "." is the field. The value is
// rounded half away from zero on its exact binary value; a negative value that
// rounds to 0 keeps its "-". A value up to four positions too wide is shown
// whole after a "%"; a wider one after a "%" in the free form's exponent form
// ("%1.234567D+06"); not-a-number and infinities as "%NAN", "%INF", "%-INF".
// A picture without a field is copied as it is.
std::string FormatPicture(std::string_view picture, double value);

// A "\    \" text field: as wide as the picture, longer text cut, shorter padded.
// Characters around the field are copied; without a field the picture is.
std::string FormatPictureText(std::string_view picture, std::string_view text);

}  // namespace tide
