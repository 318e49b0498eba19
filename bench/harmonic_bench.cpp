// A year of highs and lows with the general harmonic model: Boston's 34
// constituents in the case engine and in the general one, and a station of
// 60 (Boston's with the shallow-water and compound constituents that TICON and
// Kartverket publish, at small amplitudes). Target: the 60-constituent year
// within 1.8 times Boston's in the case engine.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "astro/constituent_arguments.hpp"
#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/harmonic_table.hpp"
#include "engine/kernel.hpp"
#include "engine/turning_point.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

constexpr int Year = 2026;

std::optional<StationData> Boston(benchmark::State& state) {
  StationData station;
  if (LoadStationData(std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT", station).refused) {
    state.SkipWithError("BOSTON.TXT refused");
    return std::nullopt;
  }
  return station;
}

// Boston's constants with an amplitude, and `extra` more from the list below.
std::vector<HarmonicConstant> Constants(const StationData& station, std::size_t extra) {
  static constexpr const char* Extras[] = {
      "MA2",  "MB2", "EP2",  "2MS6",   "2MN6", "MSK6", "2SM6", "3MS8", "MKS2", "MSN2", "MNS2",
      "MK4",  "SN4", "SK4",  "2MK6",   "MSN6", "MO3",  "SK3",  "S3",   "N4",   "3MN8", "SIG1",
      "CHI1", "PI1", "PHI1", "THETA1", "SO1",  "OQ2",  "MSM",  "MTM",  "MSQM"};
  std::vector<HarmonicConstant> constants;
  for (int k = 1; k <= ConstituentCount; ++k)
    if (station.amplitude[k] != 0)
      constants.push_back({ConstituentNames()[k], station.amplitude[k], station.epoch[k]});
  for (std::size_t n = 0; n < extra && n < std::size(Extras); ++n)
    constants.push_back(
        {Extras[n], 0.01 + 0.002 * static_cast<double>(n), 17.0 * static_cast<double>(n)});
  return constants;
}

std::size_t CountTurningPoints(const Curve& curve, double hours) {
  std::size_t count = 0;
  TurningPointSearch search(curve, 0, hours, hours + WalkOverrun);
  while (search.Next()) ++count;
  return count;
}

void BM_YearOfEventsBostonCase(benchmark::State& state) {
  const std::optional<StationData> station = Boston(state);
  if (!station) return;
  const CaseSpan span = MakeCaseSpan(YearStartDay(Year), YearStartDay(Year + 1) - 1);
  const ConstituentTable table = BuildCaseTable(*station, span.startDay, span.middleDay);
  const Curve curve = [&table](double t) { return EvaluatePrediction(table, t); };
  for (auto _ : state) benchmark::DoNotOptimize(CountTurningPoints(curve, span.hourCount));
}
BENCHMARK(BM_YearOfEventsBostonCase)->Unit(benchmark::kMillisecond);

// The argument is the number of constants beyond Boston's 34.
void BM_YearOfEventsGeneral(benchmark::State& state) {
  const std::optional<StationData> station = Boston(state);
  if (!station) return;
  const std::vector<HarmonicConstant> constants =
      Constants(*station, static_cast<std::size_t>(state.range(0)));
  const ConstituentTable table = BuildHarmonicTable(constants, Year, CurveKindOf(station->kind),
                                                    station->z0, M1Argument::Schureman);
  state.counters["constituents"] = static_cast<double>(table.rows.size());
  const double hours = (YearStartDay(Year + 1) - YearStartDay(Year)) * 24;
  const Curve curve = [&table](double t) { return EvaluateHarmonic(table, t); };
  for (auto _ : state) benchmark::DoNotOptimize(CountTurningPoints(curve, hours));
}
BENCHMARK(BM_YearOfEventsGeneral)->Arg(0)->Arg(26)->Unit(benchmark::kMillisecond);

void BM_BuildHarmonicTable60(benchmark::State& state) {
  const std::optional<StationData> station = Boston(state);
  if (!station) return;
  const std::vector<HarmonicConstant> constants = Constants(*station, 26);
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildHarmonicTable(constants, Year, CurveKindOf(station->kind),
                                                station->z0, M1Argument::Schureman));
}
BENCHMARK(BM_BuildHarmonicTable60);

}  // namespace
}  // namespace tide
