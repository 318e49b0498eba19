#pragma once

#include <string>
#include <string_view>

namespace tide {

// A decimal number as a whole argument ("0.5", "-5", "+5.75", "1e-2"); an empty
// text, trailing characters, infinity and NaN are a UsageError naming `what`.
double ReadNumberArgument(std::string_view text, std::string_view what);

// A whole number from 1 up to `largest` ("20"); else a UsageError naming `what`.
int ReadCountArgument(std::string_view text, std::string_view what, int largest);

// A station's standard-time offset from UTC in hours (--utc-offset): from -12
// to +14 in whole minutes, as the world's zones are; else a UsageError.
double ReadUtcOffsetArgument(const std::string& text);

}  // namespace tide
