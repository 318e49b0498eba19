#pragma once

#include <string_view>

#include "console/console.hpp"
#include "products/product_case.hpp"

namespace tide {

// One product of a case: its question for height and for current stations.
struct ProductQuestion {
  std::string_view heightText;
  std::string_view currentText;
  ProductEnd (*run)(const ProductCase&, Console&);
};

// Each product on a screen of its own: the heading, two blank lines, the
// question on row 4; the product runs on a yes answer.
void AskProductQuestions(const ProductCase& productCase, Console& console);

}  // namespace tide
