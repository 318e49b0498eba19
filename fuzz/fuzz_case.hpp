#pragma once

// A small made-up station and a three-day case set up with the real engine,
// for the targets that run a product. Built once per kind and copied per input.

#include <array>
#include <cstdint>
#include <string>

#include "support/case_fixture.hpp"

namespace tide::fuzz {

inline testing::CaseRecord MakeCase(double kind) {
  testing::CaseRecord program;
  StationData& station = program.station;
  station.name = "FUZZ STATION";
  station.floodAzimuth = 45;
  station.ebbAzimuth = 225;
  station.z0 = kind == 0 ? 4.5 : 0.1;
  station.kind = kind;
  for (int k = 1; k <= ConstituentCount; ++k) {
    station.amplitude[k] = 0.05 * (k % 5);
    station.epoch[k] = -7.5 * k;
  }
  station.amplitude[1] = 1.6;  // the largest term, as M2 usually is
  testing::SetUpCase(program, "2024/06/01", "2024/06/03");
  return program;
}

// Kinds 0 (heights), 1 (currents) and 2 (square-root currents).
inline const testing::CaseRecord& FuzzCase(std::uint8_t choice) {
  static const std::array<testing::CaseRecord, 3> cases{MakeCase(0), MakeCase(1), MakeCase(2)};
  return cases[choice % cases.size()];
}

}  // namespace tide::fuzz
