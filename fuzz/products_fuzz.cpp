// Highs and lows, the hourly table and the plot for stations of any finite
// mean level and amplitudes (each constituent scaled on its own, phases moved)
// over short cases of any length, forwards or backwards. Every product ends,
// by itself or at the Q of the 300th poll, with the screen and paper intact;
// a turning-point search that never ends shows as a fuzzer timeout.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "fuzz_case.hpp"
#include "fuzz_check.hpp"
#include "fuzz_devices.hpp"
#include "products/highs_and_lows.hpp"
#include "products/hourly_table.hpp"
#include "products/plot.hpp"
#include "support/test_console.hpp"

namespace {

using tide::fuzz::Check;

constexpr int QuitPoll = 300;

struct Product {
  std::function<tide::ProductEnd(const tide::ProductCase&, tide::Console&)> run;
  const char* answers;  // after the printer answer, and the key at the end
};

const Product Products[] = {
    {tide::RunHighsAndLows, " "},
    {tide::RunHourlyTable, " "},
    {tide::RunPlot, "0.75\r "},
};

// The amplitude of each constituent times 2^(k - 64) for a byte k (0 leaves
// it out), its phase moved by a byte's worth of a turn; the amplitude sum
// follows as the case set-up forms it.
void Reshape(tide::testing::CaseRecord& program, tide::fuzz::InputCutter& input) {
  double sum = 0;
  for (int k = 1; k <= tide::ConstituentCount; ++k) {
    tide::ConstituentRow& row = program.table.Row(k);
    const std::uint8_t scale = input.Byte();
    row.fH = scale == 0 ? 0 : std::ldexp(row.fH == 0 ? 1 : row.fH, scale - 64);
    row.phase += input.Byte() * (2 * 3.141592653589793 / 256);
    sum += row.fH;
  }
  program.table.amplitudeSum = program.station.kind == 2 ? std::sqrt(std::fabs(sum)) : sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const std::uint8_t choice = input.Byte();
  tide::testing::CaseRecord program = tide::fuzz::FuzzCase(choice);
  const Product& product = Products[(choice >> 3) % 3];
  // From two days back to three days on.
  program.span.hourCount = static_cast<int>(input.Byte() % 121) - 48;
  const double z0 = input.Double();
  if (std::isfinite(z0)) program.station.z0 = program.table.z0 = z0;
  Reshape(program, input);

  tide::testing::TestConsole test((choice & 4 ? "Y\r" : "N\r") + std::string(product.answers));
  test.keyboard.QuitAtPoll(QuitPoll);
  const tide::ProductEnd end = product.run(program, test.console);
  Check(test.keyboard.Polls() <= QuitPoll, "the product went on after Q");
  Check(end == tide::ProductEnd::Quit || test.keyboard.AllTyped(),
        "a product that ran to its end waits for its key");
  tide::fuzz::CheckScreen(test.screen);
  tide::fuzz::CheckPrintedLines(test.Printed());
  return 0;
}
