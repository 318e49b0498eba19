#pragma once

#include <string_view>

#include "console/console.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/constituent_table.hpp"

namespace tide {

// The elements screen, its printer question and the optional screen copy.
void ShowElements(const CaseAstronomy& astronomy, const CaseSpan& span, Console& console);

// Rows 1 to 24 of the screen, cell by cell, to the printer; two empty lines and a form feed.
void DumpScreenToPrinter(Console& console);

// The lines above the factor table that name the case: the station and the
// dates as typed.
struct FactorTitle {
  std::string_view stationName;
  std::string_view startDateText;
  std::string_view endDateText;
};

// The printer question, the factor table on screen (and paper), the continue
// prompt. True when the table went to the printer too.
bool ShowConstituentFactors(const FactorTitle& title, const ConstituentTable& table,
                            Console& console);

}  // namespace tide
