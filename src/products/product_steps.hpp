#pragma once

#include <string_view>

#include "console/console.hpp"
#include "station/station_data.hpp"

namespace tide {

// The steps that the products share word for word.

// A product's printer question, worded for the station's kind; true to echo
// the product on the printer.
bool AskPrintQuestion(Console& console, const StationData& station, std::string_view heightText,
                      std::string_view currentText);

// The end of a listing that ran to its end: a form feed with echo on, then the
// continue prompt at column 27.
void FinishListing(Console& console, bool echo);

}  // namespace tide
