#include "dialog/product_questions.hpp"

#include <array>

#include "console/dialog.hpp"
#include "products/given_times.hpp"
#include "products/highs_and_lows.hpp"
#include "products/hourly_table.hpp"
#include "products/plot.hpp"

namespace tide {

namespace {

// The four products in their fixed order.
constexpr std::array<ProductQuestion, 4> Questions{{
    {"COMPUTE HIGHS AND LOWS (Y/N) ?  ", "COMPUTE FLOODS AND EBBS (Y/N) ?  ", RunHighsAndLows},
    {"COMPUTE HOURLY HEIGHTS (Y/N) ?  ", "COMPUTE HOURLY CURRENTS (Y/N) ?  ", RunHourlyTable},
    {"PLOT HEIGHTS (Y/N) ?  ", "PLOT CURRENTS (Y/N) ?  ", RunPlot},
    {"COMPUTE HEIGHTS FOR GIVEN DATES AND TIMES (Y/N) ?  ",
     "COMPUTE CURRENTS FOR GIVEN DATES AND TIMES (Y/N) ?  ", RunGivenTimes},
}};

}  // namespace

void AskProductQuestions(const ProductCase& productCase, Console& console) {
  for (const ProductQuestion& question : Questions) {
    DrawScreenHeading(console);
    console.out.LineEnd();
    console.out.LineEnd();
    const bool current = IsCurrentStation(productCase.station);
    if (AskYesNo(console, current ? question.currentText : question.heightText)) {
      // Q ends only the product it stops: the next question comes all the same.
      question.run(productCase, console);
    }
  }
}

}  // namespace tide
