#pragma once

// Sets up a whole case the way the case dialog does, with the real engine.
// Header-only: the support library links only the console layer, so only tests
// that link the engine (predict and above) may include this.

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/program.hpp"
#include "astro/astro_elements.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/node_factors.hpp"
#include "astro/orbit_terms.hpp"
#include "calendar/parse_date.hpp"
#include "station/station_loader.hpp"

namespace tide::testing {

// The dates of a case as the case dialog sets them, from the answers as typed.
inline void SetCaseDates(CaseSettings& settings, std::string_view startText,
                         std::string_view endText) {
  settings.startDateText = std::string(startText);
  settings.endDateText = std::string(endText);
  const ParsedDate start = ParseDate(startText);
  settings.startDay = start.dayNumber;
  settings.startYear = start.year;
  settings.startMonth = start.month;
  settings.startDayOfMonth = start.day;
  settings.startLeapYear = start.leapFlag;
  settings.stopDay = ParseDate(endText).dayNumber + 1;
  settings.hourCount =
      static_cast<std::int32_t>(std::round((settings.stopDay - settings.startDay) * 24.0));
  settings.middleDay = (settings.startDay + settings.stopDay) * 0.5;
}

// Dates as typed (YYYY/MM/DD); the station must already be in program.station.
inline void SetUpCase(Program& program, std::string_view startText, std::string_view endText) {
  SetCaseDates(program.settings, startText, endText);
  const CaseSettings& settings = program.settings;
  program.elements = ComputeAstroElements(settings.startDay, settings.middleDay);
  program.orbit = ComputeOrbitTerms(program.elements, settings.startDay, settings.middleDay);
  LoadConstituentNames(program.table);
  ComputeConstituentArguments(program.elements, program.orbit, program.station, program.table);
  ComputeNodeFactors(program.elements, program.orbit, program.station, program.table);
}

// Loads a station data file (a path) and sets up the case for it.
inline void SetUpCase(Program& program, const std::string& stationFile, std::string_view startText,
                      std::string_view endText) {
  program.settings.dataFileName = stationFile;
  const LoadOutcome outcome = LoadStationData(stationFile, program.station);
  if (outcome.refused) throw std::runtime_error(stationFile + ": " + outcome.message);
  SetUpCase(program, startText, endText);
}

// A shipped station file by name, e.g. "BOSTON.TXT".
inline std::string ShippedStation(std::string_view name) {
  return std::string(TIDE_STATIONS_DIR) + "/" + std::string(name);
}

}  // namespace tide::testing
