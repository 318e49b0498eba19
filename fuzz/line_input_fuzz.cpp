// Line input of any keys: the quote and comma rules of an answer, and the
// answers that read one number. A kept answer has no leading blanks or tabs
// and no trailing blanks, holds a comma only inside quotes, and a number
// answer is a finite number; a refused line only brings the prompt back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/dialog.hpp"
#include "fuzz_check.hpp"
#include "fuzz_devices.hpp"
#include "support/test_console.hpp"

namespace {

using tide::fuzz::Check;

void CheckCleaned(std::string_view typed) {
  const std::optional<std::string> answer = tide::CleanAnswer(typed);
  std::size_t first = typed.find_first_not_of(" \t");
  const bool quoted = first != std::string_view::npos && typed[first] == '"';
  if (!answer) {
    // Refused: a comma outside quotes, or something after the closing quote.
    Check(quoted || typed.find(',') != std::string_view::npos, "refused without a reason");
    return;
  }
  if (!quoted) {
    Check(answer->find(',') == std::string::npos, "comma kept outside quotes");
    Check(answer->empty() || (answer->front() != ' ' && answer->front() != '\t'),
          "leading blank kept");
    Check(answer->empty() || answer->back() != ' ', "trailing blank kept");
  } else {
    Check(answer->find('"') == std::string::npos, "a quote inside a quoted answer");
  }
  Check(answer->size() <= typed.size(), "an answer longer than its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter input(data, size);
  const std::uint8_t mode = input.Byte();
  const std::string typed(input.Rest());
  CheckCleaned(typed);

  tide::testing::TestConsole test(typed);
  try {
    if (mode & 1) {
      const double value = tide::ReadNumber(test.console, "TIME INTERVAL IN HOURS (HH.HH) = ");
      Check(std::isfinite(value), "a number answer not finite");
    } else {
      const std::string answer = tide::ReadLine(test.console, "DATA FILE NAME = ", mode & 2);
      Check(answer.size() <= static_cast<std::size_t>(tide::MaxAnswerLength), "answer length");
    }
  } catch (const tide::InputEnded&) {
    // Keys ran out before an accepted answer: script mode's exit status 3.
  }
  tide::fuzz::CheckScreen(test.screen);
  return 0;
}
