// The plot's interval answer and the plot drawn with it, over cases of any
// length (a negative, empty or 100-year case) and stations of any finite mean
// level and amplitudes. A refused answer brings the prompt back; every answer
// that is taken draws rows inside the frame until the end or until Q, which
// here comes at the 400th poll at the latest.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/failure.hpp"
#include "fuzz_case.hpp"
#include "fuzz_check.hpp"
#include "fuzz_devices.hpp"
#include "products/plot.hpp"
#include "support/test_console.hpp"

namespace {

using tide::fuzz::Check;

constexpr int QuitPoll = 400;

std::int32_t HourCount(tide::fuzz::InputCutter& input) {
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(input.Byte()) << (8 * i);
  std::int32_t hours = 0;
  std::memcpy(&hours, &bits, sizeof hours);
  return hours;
}

// Mean level and a factor on every amplitude, as a station file could give
// them: finite numbers only (the loader refuses the rest).
void Reshape(tide::testing::CaseRecord& program, double z0, double scale) {
  if (std::isfinite(z0)) program.station.z0 = program.table.z0 = z0;
  if (!std::isfinite(scale)) return;
  for (int k = 1; k <= tide::ConstituentCount; ++k) program.table.Row(k).fH *= scale;
  program.table.amplitudeSum *= scale;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const std::uint8_t choice = input.Byte();
  tide::testing::CaseRecord program = tide::fuzz::FuzzCase(choice);
  if (choice & 8) program.span.hourCount = HourCount(input);
  if (choice & 16) {
    const double z0 = input.Double();
    Reshape(program, z0, input.Double());
  }
  const std::string typed(input.Rest());

  // The printer question, the interval answer(s), and a key for the continue prompt.
  tide::testing::TestConsole test((choice & 4 ? "Y\r" : "N\r") + typed + "\r ");
  test.keyboard.QuitAtPoll(QuitPoll);
  try {
    tide::RunPlot(program, test.console);
    Check(test.keyboard.Polls() <= QuitPoll, "the plot went on after Q");
  } catch (const tide::InputEnded&) {
    // Every typed answer refused: the keys ran out at the prompt.
  }
  tide::fuzz::CheckScreen(test.screen);
  tide::fuzz::CheckPrintedLines(test.Printed());
  return 0;
}
