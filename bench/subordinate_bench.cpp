// A year of events for a subordinate station against its reference's (Boston in
// the case engine): the reference's turning points, then moved and
// corrected. Target: at most 1.2 times the reference's year. Also the
// subordinate's curve hour by hour through the year, against the reference's.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "astro/standard_constituents.hpp"
#include "engine/case_span.hpp"
#include "engine/case_table.hpp"
#include "engine/kernel.hpp"
#include "engine/subordinate_station.hpp"
#include "engine/turning_point.hpp"
#include "station/station_loader.hpp"

namespace tide {
namespace {

struct Reference {
  ConstituentTable table;
  double hours = 0;
};

// Runs ahead of any timed loop. When the file is refused the benchmark is already marked as
// skipped, so a caller that gets nothing must return without entering its loop.
std::optional<Reference> BostonYear(benchmark::State& state) {
  StationData station;
  if (LoadStationData(std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT", station).refused) {
    state.SkipWithError("BOSTON.TXT refused");
    return std::nullopt;
  }
  // The second day is the last one of the span, so one is taken off 1 January 2027 to end on 31
  // December.
  const CaseSpan span = MakeCaseSpan(YearStartDay(2026), YearStartDay(2027) - 1);
  // The factor 1.0 makes the count a double; braces reject the narrowing from an integer.
  return Reference{BuildCaseTable(station, span.startDay, span.middleDay), 1.0 * span.hourCount};
}

std::vector<TideEvent> ReferenceEvents(const Curve& curve, double hours) {
  std::vector<TideEvent> events;
  TurningPointSearch search(curve, 0, hours, hours + WalkOverrun);
  // The walk ends at the first empty result. Negative acceleration means the curve bends downwards
  // there, hence a high; zero or positive counts as a low.
  while (const std::optional<CurvePoint> p = search.Next())
    events.push_back({p->time, p->prediction.value,
                      p->prediction.acceleration < 0 ? TideEventKind::High : TideEventKind::Low});
  return events;
}

const EventOffsets Offsets =
    TideOffsets(23, {ValueCorrection::Type::Ratio, 0.92}, 41, {ValueCorrection::Type::Ratio, 0.9});

void BM_YearOfEventsReference(benchmark::State& state) {
  const std::optional<Reference> reference = BostonYear(state);
  if (!reference) return;
  const Curve curve = [&reference](double t) { return EvaluatePrediction(reference->table, t); };
  for (auto _ : state) benchmark::DoNotOptimize(ReferenceEvents(curve, reference->hours));
}
BENCHMARK(BM_YearOfEventsReference)->Unit(benchmark::kMillisecond);

void BM_YearOfEventsSubordinate(benchmark::State& state) {
  const std::optional<Reference> reference = BostonYear(state);
  if (!reference) return;
  const Curve curve = [&reference](double t) { return EvaluatePrediction(reference->table, t); };
  // The reference's events are found anew in each pass, so this time contains all the work of
  // BM_YearOfEventsReference and their ratio shows what the offsets add.
  for (auto _ : state)
    benchmark::DoNotOptimize(SubordinateEvents(ReferenceEvents(curve, reference->hours), Offsets));
}
BENCHMARK(BM_YearOfEventsSubordinate)->Unit(benchmark::kMillisecond);

void BM_HourlyYearReference(benchmark::State& state) {
  const std::optional<Reference> reference = BostonYear(state);
  if (!reference) return;
  // Both ends are left out: a length of 8760 gives t = 1 to 8758.
  for (auto _ : state)
    for (double t = 1; t < reference->hours - 1; t += 1)
      benchmark::DoNotOptimize(EvaluatePrediction(reference->table, t));
}
BENCHMARK(BM_HourlyYearReference)->Unit(benchmark::kMillisecond);

void BM_HourlyYearSubordinate(benchmark::State& state) {
  const std::optional<Reference> reference = BostonYear(state);
  if (!reference) return;
  const Curve curve = [&reference](double t) { return EvaluatePrediction(reference->table, t); };
  // Events and curve are prepared once, before the loop, so only the hourly calls are timed. They
  // run from the curve's own First() up to, but not including, Last().
  const SubordinateCurve subordinate(curve, ReferenceEvents(curve, reference->hours), Offsets);
  for (auto _ : state)
    for (double t = subordinate.First(); t < subordinate.Last(); t += 1)
      benchmark::DoNotOptimize(subordinate(t));
}
BENCHMARK(BM_HourlyYearSubordinate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
