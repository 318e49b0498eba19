#pragma once

#include <string>
#include <string_view>

namespace tide {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped.
void AppendJsonString(std::string& out, std::string_view text);

// A JSON number with fixed decimals; null for NaN and infinities, which JSON lacks.
void AppendJsonNumber(std::string& out, double value, int decimals);

}  // namespace tide
