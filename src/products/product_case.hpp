#pragma once

#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/constituent_table.hpp"
#include "station/station_data.hpp"

namespace tide {

// What a product reads of its case; it changes none of it.
struct ProductCase {
  const StationData& station;     // name, kind and azimuths for the headings
  const ConstituentTable& table;  // the set-up case, for the kernel
  ParsedDate start;               // the starting date as read: where the dates begin
  CaseSpan span;
};

// How a product ended: run to its end, or stopped by the user's Q.
enum class ProductEnd { Finished, Quit };

}  // namespace tide
