#pragma once

// Sets up a whole case the way the case dialog does, with the real engine.
// Header-only: the support library links only the console layer, so only tests
// that link the engine (engine and above) may include this.

#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/constituent_table.hpp"
#include "products/product_case.hpp"
#include "station/station_data.hpp"
#include "station/station_loader.hpp"

namespace tide::testing {

// The records of one case as the dialog holds them. It converts to the
// products' view of itself, so that a test hands it to a product directly.
struct CaseRecord {
  StationData station;
  std::string startDateText;
  std::string endDateText;
  ParsedDate start;
  CaseSpan span;
  CaseAstronomy astronomy;
  ConstituentTable table = CaseTableOfZeros();

  operator ProductCase() const { return ProductCase{station, table, start, span}; }
};

// The dates of a case as the case dialog sets them, from the answers as typed.
inline void SetCaseDates(CaseRecord& record, std::string_view startText, std::string_view endText) {
  record.startDateText = std::string(startText);
  record.endDateText = std::string(endText);
  record.start = ParseDate(startText);
  record.span = MakeCaseSpan(record.start.dayNumber, ParseDate(endText).dayNumber);
}

// Dates as typed (YYYY/MM/DD); the station must already be in record.station.
inline void SetUpCase(CaseRecord& record, std::string_view startText, std::string_view endText) {
  SetCaseDates(record, startText, endText);
  record.astronomy = ComputeCaseAstronomy(record.span.startDay, record.span.middleDay);
  record.table = BuildCaseTable(record.station, record.astronomy);
}

// Loads a station data file (a path) and sets up the case for it.
inline void SetUpCase(CaseRecord& record, const std::string& stationFile,
                      std::string_view startText, std::string_view endText) {
  const LoadOutcome outcome = LoadStationData(stationFile, record.station);
  if (outcome.refused) throw std::runtime_error(stationFile + ": " + outcome.message);
  SetUpCase(record, startText, endText);
}

// The constituent table of a station for a case from startText to endText, as
// typed.
inline ConstituentTable TableForDates(const StationData& station, std::string_view startText,
                                      std::string_view endText) {
  const CaseSpan span = MakeCaseSpan(ParseDate(startText).dayNumber, ParseDate(endText).dayNumber);
  return BuildCaseTable(station, span.startDay, span.middleDay);
}

// A shipped station file by name, e.g. "BOSTON.TXT".
inline std::string ShippedStation(std::string_view name) {
  return std::string(TIDE_STATIONS_DIR) + "/" + std::string(name);
}

}  // namespace tide::testing
