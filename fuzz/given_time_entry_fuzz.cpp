// "DATE/TIME = " entries of any bytes: the reading of the date, hour and
// minutes, and the given-times product run over a series of typed entries.
// Every entry gives a finite time, so no result is shown as not-a-number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/parse_date.hpp"
#include "core/failure.hpp"
#include "fuzz_case.hpp"
#include "fuzz_check.hpp"
#include "fuzz_devices.hpp"
#include "products/given_time_entry.hpp"
#include "products/given_times.hpp"
#include "support/test_console.hpp"

namespace {

using tide::fuzz::Check;

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ') kept.push_back(c);
  }
  return kept;
}

void CheckEntry(std::string_view entry) {
  const tide::GivenTimeEntry given = tide::ReadGivenTimeEntry(entry);
  Check(given.day == tide::ParseDate(entry).dayNumber, "the date reads as a date answer");
  Check(std::isfinite(given.hour) && std::fabs(given.hour) <= 99, "two-character hour");
  Check(std::isfinite(given.minutes), "minutes finite", entry);
  Check(std::isfinite(tide::GivenTimeSinceStart(given, 2460462.5)), "time finite", entry);
  // Blanks anywhere in a time field are ignored.
  const std::string_view tail = entry.size() >= 15 ? entry.substr(14) : std::string_view();
  Check(tide::ReadTimeField(tail) == tide::ReadTimeField(WithoutBlanks(tail)),
        "blanks in the minutes");
}

// A picture shows a value without digits as %NAN or %INF; typed entries with
// a "%" of their own could look the same, so they are not judged.
bool ShowsNoNumberName(const tide::testing::TestConsole& test, std::string_view typed) {
  if (typed.find('%') != std::string_view::npos) return true;
  const std::string rows = test.Rows();
  return rows.find("%NAN") == std::string::npos && rows.find("%INF") == std::string::npos &&
         rows.find("%-INF") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const std::uint8_t choice = input.Byte();
  const std::string_view typed = input.Rest();

  std::size_t start = 0;
  while (start <= typed.size()) {
    const std::size_t end = std::min(typed.find('\r', start), typed.size());
    CheckEntry(typed.substr(start, end - start));
    start = end + 1;
  }

  tide::testing::CaseRecord program = tide::fuzz::FuzzCase(choice);
  // The printer question first; the entries end with Q so that the run ends.
  tide::testing::TestConsole test((choice & 4 ? "Y\r" : "N\r") + std::string(typed) + "\rQ\r");
  try {
    Check(tide::RunGivenTimes(program, test.console) == tide::ProductEnd::Quit,
          "the product ends on Q");
  } catch (const tide::InputEnded&) {
    tide::fuzz::Fail("the typed Q was not reached");
  }
  tide::fuzz::CheckScreen(test.screen);
  tide::fuzz::CheckPrintedLines(test.Printed());
  Check(ShowsNoNumberName(test, typed), "a value shown as not-a-number or infinite", test.Rows());
  return 0;
}
