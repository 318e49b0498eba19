#include "engine/harmonic_table.hpp"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "astro/angles.hpp"

namespace tide {

namespace {

// As in the specified kernel: the sines and cosines go by eighths of a turn so
// that the C library's range and octant branches are well predicted; the sums
// stay in row order. A table has at most one row per known constituent, so the
// working arrays are fixed.
constexpr std::size_t AngleGroups = 8;
constexpr std::size_t MaximumRows = StandardConstituentCount;
static_assert(MaximumRows <= 256, "row numbers are held in a byte");

std::size_t AngleGroup(double a) {
  const double sector = a * (static_cast<double>(AngleGroups) / TwoPi);
  if (!(sector > 0)) return 0;
  if (sector >= static_cast<double>(AngleGroups)) return AngleGroups - 1;
  return static_cast<std::size_t>(sector);
}

struct SineCosine {
  double sine;
  double cosine;
};

}  // namespace

HarmonicTable BuildHarmonicTable(std::span<const HarmonicConstant> constants, int year,
                                 StationKind kind, double z0) {
  const StandardAstronomy astronomy = ComputeStandardAstronomy(year);
  HarmonicTable table;
  table.year = year;
  table.kind = kind;
  table.z0 = z0;
  std::vector<const StandardConstituent*> seen;
  double sum = 0;
  for (const HarmonicConstant& constant : constants) {
    const StandardConstituent* c = FindStandardConstituent(constant.name);
    if (c == nullptr)
      throw HarmonicConstantError("UNKNOWN CONSTITUENT " + std::string(constant.name),
                                  constant.name);
    for (const StandardConstituent* earlier : seen)
      if (earlier == c)
        throw HarmonicConstantError("CONSTITUENT GIVEN TWICE " + std::string(constant.name),
                                    constant.name);
    seen.push_back(c);
    const ConstituentYearValues values = ComputeConstituentYearValues(*c, astronomy);
    HarmonicRow row;
    row.constituent = c;
    row.speed = values.speed;
    row.f = values.nodal.f;
    row.fH = constant.amplitude * values.nodal.f;
    row.phase =
        ReduceRadians(values.v0 + values.nodal.u - constant.phaseDegrees * DegreesToRadians);
    sum = row.fH + sum;
    if (row.fH != 0) table.rows.push_back(row);
  }
  if (kind == 2) sum = sum > 0 ? std::sqrt(sum) : 0.0;
  table.amplitudeSum = sum;
  return table;
}

Prediction EvaluateHarmonic(const HarmonicTable& table, HoursSinceYearStart t) {
  const std::size_t count = table.rows.size();
  assert(count <= MaximumRows);  // BuildHarmonicTable refuses repeated names
  std::array<double, MaximumRows> angle;
  std::array<std::array<std::uint8_t, MaximumRows>, AngleGroups> members;
  std::array<std::size_t, AngleGroups> memberCount{};
  for (std::size_t n = 0; n < count; ++n) {
    const HarmonicRow& row = table.rows[n];
    angle[n] = ReduceRadians(row.speed * t + row.phase);
    const std::size_t group = AngleGroup(angle[n]);
    members[group][memberCount[group]++] = static_cast<std::uint8_t>(n);
  }
  std::array<SineCosine, MaximumRows> sines;
  for (std::size_t group = 0; group < AngleGroups; ++group)
    for (std::size_t j = 0; j < memberCount[group]; ++j) {
      const std::size_t n = members[group][j];
      ::sincos(angle[n], &sines[n].sine, &sines[n].cosine);
    }

  double S = 0;
  double rate = 0;
  double acceleration = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const HarmonicRow& row = table.rows[n];
    const double c = row.fH * sines[n].cosine;
    S = S + c;
    rate = rate - row.fH * row.speed * sines[n].sine;
    acceleration = acceleration - row.speed * row.speed * c;
  }
  if (table.kind == 2) S = S > 0 ? std::sqrt(S) : (S < 0 ? -std::sqrt(-S) : 0.0);
  return {S + table.z0, rate, acceleration};
}

}  // namespace tide
