#pragma once

#include "console/console.hpp"
#include "products/product_case.hpp"

namespace tide {

// The printer question, the headings and the values at every whole hour of
// the case, a day to four rows of six.
ProductEnd RunHourlyTable(const ProductCase& productCase, Console& console);

}  // namespace tide
