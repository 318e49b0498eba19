// A year of highs and lows and of the hourly table, computed and formatted to
// the screen model and a printer whose bytes are dropped.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "../tests/support/case_fixture.hpp"
#include "console/console.hpp"
#include "products/highs_and_lows.hpp"
#include "products/hourly_table.hpp"

namespace tide {
namespace {

class DiscardingSink : public PrinterSink {
 public:
  void Write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
  void Flush() override {}
};

// Answers every question with Y, every key wait with a blank; Q never comes.
class YesKeyboard : public Keyboard {
 public:
  std::optional<Key> PollKey() override { return std::nullopt; }
  Key WaitKey() override { return ' '; }
  Key WaitLineKey(bool firstKey) override { return firstKey ? Key{'Y'} : KeyEnter; }
};

struct Devices {
  Screen screen;
  OutputChannel out{screen};
  DiscardingSink sink;
  Printer printer{sink};
  OutputChannel printOut{printer};
  YesKeyboard keyboard;
  Console console{screen, out, printer, printOut, keyboard, "2026-12-22"};
};

void RunYear(benchmark::State& state, const char* station,
             ProductEnd (*product)(const ProductCase&, Console&)) {
  testing::CaseRecord program;
  testing::SetUpCase(program, testing::ShippedStation(station), "2026/01/01", "2026/12/31");
  Devices devices;
  for (auto _ : state) {
    product(program, devices.console);
    benchmark::ClobberMemory();
  }
}

void BM_HighsAndLowsOfAYear_Boston(benchmark::State& state) {
  RunYear(state, "BOSTON.TXT", RunHighsAndLows);
}
void BM_HighsAndLowsOfAYear_Charleston(benchmark::State& state) {
  RunYear(state, "CHASHARB.TXT", RunHighsAndLows);
}
void BM_HourlyTableOfAYear_Boston(benchmark::State& state) {
  RunYear(state, "BOSTON.TXT", RunHourlyTable);
}
void BM_HourlyTableOfAYear_Charleston(benchmark::State& state) {
  RunYear(state, "CHASHARB.TXT", RunHourlyTable);
}

BENCHMARK(BM_HighsAndLowsOfAYear_Boston)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighsAndLowsOfAYear_Charleston)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourlyTableOfAYear_Boston)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HourlyTableOfAYear_Charleston)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tide
