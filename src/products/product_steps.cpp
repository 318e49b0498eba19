/*
 * Words a product's printer question for the station's kind, and ends a listing by feeding the
 * paper before waiting for the user.
 */
#include "products/product_steps.hpp"

#include "console/dialog.hpp"

namespace tide {

bool AskPrintQuestion(Console& console, const StationData& station, std::string_view heightText,
                      std::string_view currentText) {
  return AskYesNo(console, IsCurrentStation(station) ? currentText : heightText);
}

void FinishListing(Console& console, bool echo) {
  if (echo) console.printer.FormFeed();
  WaitContinue(console, 27);
}

}  // namespace tide
