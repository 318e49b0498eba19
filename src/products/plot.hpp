#pragma once

#include "console/console.hpp"
#include "products/product_case.hpp"

namespace tide {

// The printer question, the interval question and the character plot of the
// case, two points a row.
ProductEnd RunPlot(const ProductCase& productCase, Console& console);

}  // namespace tide
