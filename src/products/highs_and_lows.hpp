#pragma once

#include "console/console.hpp"
#include "products/product_case.hpp"

namespace tide {

// The printer question, the headings and the turning points of the case, day
// by day, with the continue prompt at the end.
ProductEnd RunHighsAndLows(const ProductCase& productCase, Console& console);

}  // namespace tide
