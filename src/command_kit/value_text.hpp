#pragma once

#include <string>

namespace tide {

// The value with a fixed number of decimals, correctly rounded ("-1.250");
// a value that rounds to zero is written without a sign; NaN and infinities as
// "nan", "inf" and "-inf".
void AppendFixed(std::string& out, double value, int decimals);

}  // namespace tide
