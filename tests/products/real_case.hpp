#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "station/station_loader.hpp"
#include "support/case_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/test_console.hpp"

namespace tide::testing {

// The square-root current fixture (kind 2).
inline const std::string SquareRootCurrentFixture =
    std::string(TIDE_SOURCE_DIR) + "/tests/fixtures/products/SQRTCUR.TXT";

// A whole case on a station file, set up by the real engine: a shipped station
// by its name, or a fixture by its path.
inline CaseRecord RealCase(const std::string& stationFile, std::string_view startText,
                           std::string_view endText) {
  CaseRecord program;
  const std::string path = stationFile.starts_with('/') ? stationFile : ShippedStation(stationFile);
  const LoadOutcome outcome = LoadStationData(path, program.station);
  EXPECT_FALSE(outcome.refused) << outcome.message;
  SetUpCase(program, startText, endText);
  return program;
}

// A case on a made-up station: a mean level and at most one constituent (an
// M2-like speed), the amplitude sum given directly.
inline CaseRecord HandBuiltCase(double kind, double z0, double fH, std::string_view startText,
                                std::string_view endText) {
  CaseRecord program;
  program.station.name = "HAND-BUILT STATION";
  program.station.kind = kind;
  program.station.z0 = z0;
  program.station.floodAzimuth = 90;
  program.station.ebbAzimuth = 270;
  SetCaseDates(program, startText, endText);
  program.table.Row(1).speed = 0.5058680;  // radians per hour
  program.table.Row(1).fH = fH;
  program.table.amplitudeSum = fH;
  program.table.kind = CurveKindOf(kind);
  program.table.z0 = z0;
  return program;
}

// Printed bytes cut at every CR LF (a last line without one is kept too).
inline std::vector<std::string> PrintedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// A product run whose printed copy is checked against a golden file.
struct GoldenRun {
  std::string station;  // a shipped station's name or a fixture's path
  std::string_view start, end;
  std::string keys;    // what is typed, the print question's answer first
  std::string golden;  // under tests/fixtures/products/
};

// Runs the product over the case with the keys typed and compares what it
// printed with the golden file; returns the number of key waits.
template <typename Product>
int ExpectGoldenRun(Product product, const GoldenRun& run) {
  const CaseRecord program = RealCase(run.station, run.start, run.end);
  TestConsole tc(run.keys);
  product(program, tc.console);
  ExpectGoldenPrinterFile(run.golden, tc.Printed());
  return tc.keyboard.KeyWaits();
}

}  // namespace tide::testing
