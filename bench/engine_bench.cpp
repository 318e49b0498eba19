// Speed of the harmonic engine: one evaluation of the kernel, and the whole set-up
// of a case (elements, orbit terms, arguments, node factors) as BuildCaseTable does it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calendar/parse_date.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/kernel.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

// Amplitudes and epochs after a real height station (Seattle), its few zero rows given a
// small amplitude so that every one of the 37 constituents is evaluated.
constexpr double Amplitudes[] = {
    3.488, 0.879, 0.702, 2.736, 0.069, 1.506, 0.030, 0.118, 0.007, 0.030, 0.144, 0.002, 0.112,
    0.075, 0.102, 0.066, 0.069, 0.079, 0.141, 0.002, 0.079, 0.230, 0.002, 0.049, 0.049, 0.240,
    0.052, 0.010, 0.033, 0.843, 0.026, 0.013, 0.161, 0.115, 0.259, 0.003, 0.039};
constexpr double Epochs[] = {221.07, 203.20, 246.42, 203.53, 263.05, 216.94, 22.82,  272.90,
                             225.70, 286.69, 232.60, 0,      344.85, 270.06, 158.91, 185.75,
                             75.00,  171.87, 171.28, 0,      143.66, 77.13,  0,      211.78,
                             222.77, 218.29, 201.67, 229.13, 197.33, 203.47, 323.73, 169.81,
                             177.53, 294.92, 202.96, 3.09,   242.57};

StationData BenchStation() {
  StationData station;
  station.z0 = 6.640;
  station.kind = 0;
  for (int k = 1; k <= ConstituentCount; ++k) {
    station.amplitude[k] = Amplitudes[k - 1];
    station.epoch[k] = -Epochs[k - 1];  // held as the negative of the file's value
  }
  return station;
}

void BM_EvaluatePrediction(benchmark::State& state) {
  const StationData station = BenchStation();
  const CaseSpan span =
      MakeCaseSpan(ParseDate("2024/06/01").dayNumber, ParseDate("2024/07/01").dayNumber);
  const ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluatePrediction(table, t));
    t += 0.37;
    if (t > 744) t -= 744;
  }
}
BENCHMARK(BM_EvaluatePrediction);

// A shipped station (Boston, 34 constituents with an amplitude) set up for a
// year; nothing when its file is refused.
std::optional<ConstituentTable> BostonYear(benchmark::State& state, std::int32_t& hourCount) {
  StationData station;
  if (LoadStationData(std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT", station).refused) {
    state.SkipWithError("BOSTON.TXT refused");
    return std::nullopt;
  }
  const CaseSpan span =
      MakeCaseSpan(ParseDate("2026/01/01").dayNumber, ParseDate("2026/12/31").dayNumber);
  hourCount = span.hourCount;
  return BuildCaseTable(station, span.startDay, span.middleDay);
}

// Hour after hour through the year, as the hourly table calls the kernel.
void BM_EvaluatePredictionBostonHourly(benchmark::State& state) {
  std::int32_t hourCount = 0;
  const std::optional<ConstituentTable> table = BostonYear(state, hourCount);
  if (!table) return;
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluatePrediction(*table, t));
    t += 1;
    if (t >= hourCount) t = 0;
  }
}
BENCHMARK(BM_EvaluatePredictionBostonHourly);

// The same hours, the value alone, as the command line's hourly listing takes it.
void BM_EvaluateValueBostonHourly(benchmark::State& state) {
  std::int32_t hourCount = 0;
  const std::optional<ConstituentTable> table = BostonYear(state, hourCount);
  if (!table) return;
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateValue(*table, t));
    t += 1;
    if (t >= hourCount) t = 0;
  }
}
BENCHMARK(BM_EvaluateValueBostonHourly);

void BM_CaseSetUp(benchmark::State& state) {
  const StationData station = BenchStation();
  DayNumber startDay = ParseDate("1900/01/01").dayNumber;
  for (auto _ : state) {
    const CaseSpan span = MakeCaseSpan(startDay, startDay + 2);
    ConstituentTable table = BuildCaseTable(station, span.startDay, span.middleDay);
    benchmark::DoNotOptimize(table);
    benchmark::ClobberMemory();
    startDay += 37;
    if (startDay > 2488069.5) startDay = 2415020.5;
  }
}
BENCHMARK(BM_CaseSetUp);

}  // namespace
}  // namespace tide
