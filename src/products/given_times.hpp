#pragma once

#include "console/console.hpp"
#include "products/product_case.hpp"

namespace tide {

// The printer question and the headings, then a value for every date and time
// typed until Q.
ProductEnd RunGivenTimes(const ProductCase& productCase, Console& console);

}  // namespace tide
