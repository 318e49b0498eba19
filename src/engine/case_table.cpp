#include "engine/case_table.hpp"

#include <cmath>

#include "astro/angles.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/node_factors.hpp"

namespace tide {

namespace {

// fH of every row and their sum, in table order. Square-root currents: the
// kernel's signed square root keeps predictions within z0 +- the root of the
// sum. Only negative amplitudes can make the sum negative.
void ApplyAmplitudes(const StationData& station, ConstituentTable& table) {
  double sum = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    ConstituentRow& row = table.Row(k);
    row.fH = station.amplitude[k] * row.f;
    sum = row.fH + sum;
  }
  table.amplitudeSum = AmplitudeSumOf(table.kind, sum);
}

}  // namespace

CaseAstronomy ComputeCaseAstronomy(DayNumber startDay, DayNumber middleDay) {
  CaseAstronomy astronomy;
  astronomy.elements = ComputeAstroElements(startDay, middleDay);
  astronomy.orbit = ComputeOrbitTerms(astronomy.elements, startDay, middleDay);
  return astronomy;
}

ConstituentTable BuildCaseTable(const StationData& station, const CaseAstronomy& astronomy) {
  const PerConstituent<ConstituentAngles> angles =
      ComputeConstituentArguments(astronomy.elements, astronomy.orbit);
  const PerConstituent<double> factors = ComputeNodeFactors(astronomy.elements, astronomy.orbit);
  const PerConstituent<std::string_view>& names = ConstituentNames();

  ConstituentTable table = CaseTableOfZeros();
  for (int k = 1; k <= ConstituentCount; ++k) {
    ConstituentRow& row = table.Row(k);
    row.name = names[k];
    row.speed = angles[k].speed;
    row.v0u = angles[k].v0u;
    row.phase = row.v0u - station.epoch[k] * DegreesToRadians;
    row.f = factors[k];
  }
  table.kind = CurveKindOf(station.kind);
  ApplyAmplitudes(station, table);
  table.z0 = station.z0;
  return table;
}

ConstituentTable BuildCaseTable(const StationData& station, DayNumber startDay,
                                DayNumber middleDay) {
  return BuildCaseTable(station, ComputeCaseAstronomy(startDay, middleDay));
}

}  // namespace tide
