#pragma once

#include <string_view>

#include "app/program.hpp"
#include "console/console.hpp"

namespace tide {

// One product of a case: its question for height and for current stations.
struct ProductQuestion {
  std::string_view heightText;
  std::string_view currentText;
  void (*run)(Program&, Console&);
};

// Each product on a screen of its own: the heading, two blank lines, the
// question on row 4; the product runs on a yes answer.
void AskProductQuestions(Program& program, Console& console);

}  // namespace tide
