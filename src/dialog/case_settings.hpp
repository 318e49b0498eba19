#pragma once

#include <string>

#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"

namespace tide {

// The record of one case, reused from case to case; each field is set again
// before a case reads it.
struct CaseSettings {
  std::string dataFileName;
  std::string startDateText;
  std::string endDateText;
  ParsedDate start;  // the starting date as read
  CaseSpan span;
  bool showFactors = false;
  bool printFactors = false;
};

}  // namespace tide
