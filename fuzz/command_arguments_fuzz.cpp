// Command lines of any bytes (arguments cut at byte 0) through the argument
// reader and the checks of the prediction commands: options, dates,
// date-times, numbers and zone names. Each is either refused with a
// UsageError whose message is one line, or accepted as exactly what was typed:
// a date or date-time writes back to the same text, a number reads back to the
// same value. Nothing else may be thrown.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_arguments.hpp"
#include "cli/date_argument.hpp"
#include "cli/date_range.hpp"
#include "cli/format_option.hpp"
#include "cli/prediction_options.hpp"
#include "command_kit/argument_reader.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/error_line.hpp"
#include "command_kit/number_argument.hpp"
#include "fuzz_check.hpp"
#include "station_service/display_zone.hpp"

namespace {

using tide::fuzz::Check;

// The message goes through OneLine first, so the rule is checked on the line that results, not on
// the raw text.
void CheckMessage(const tide::UsageError& error) {
  const std::string line = tide::OneLine(error.what());
  Check(line.find('\n') == std::string::npos && line.find('\r') == std::string::npos,
        "message is one line", line);
}

// Runs a check that may refuse its input; true when it accepted it.
template <typename Step>
bool Accepted(Step step) {
  // Only UsageError is caught. Any other exception leaves the target and stops the run, which is
  // how the rule that nothing else may be thrown is enforced. On false, the variable a step
  // assigns keeps its initial value, so callers must not use it as a result.
  try {
    step();
    return true;
  } catch (const tide::UsageError& error) {
    CheckMessage(error);
    return false;
  }
}

std::string DateText(const tide::CivilDate& d, char separator) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%c%02d%c%02d", d.year, separator, d.month, separator,
                d.day);
  return text;
}

void CheckDate(const std::string& text) {
  tide::CivilDate date;
  if (!Accepted([&] { date = tide::ReadDateArgument(text, "FROM"); })) return;
  // The month is tested before DaysInMonth is called, so that call gets only months 1 to 12.
  Check(date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
            date.day >= 1 && date.day <= tide::DaysInMonth(date.year, date.month),
        "accepted date is real", text);
  // The separator is taken from the text itself, at index 4 behind a four-digit year. Reading it
  // relies on the text having been accepted, as a shorter one might not reach that far.
  Check(DateText(date, text[4]) == text, "date writes back to its text", text);
}

void CheckDateTime(const std::string& text) {
  tide::CivilTime t;
  if (!Accepted([&] { t = tide::ReadDateTimeArgument(text, "DATETIME"); })) return;
  char clock[16];
  std::snprintf(clock, sizeof clock, "%c%02d:%02d", text[10], t.hour, t.minute);
  std::string back = DateText(t.date, text[4]) + clock;
  // Date, separator and hh:mm make 10 + 1 + 5 = 16 characters, and :ss brings them to 19. An
  // accepted text of another length must therefore equal the form without seconds.
  if (text.size() == 19) {
    std::snprintf(clock, sizeof clock, ":%02d", t.second);
    back += clock;
  }
  Check(t.hour <= 23 && t.minute <= 59 && t.second <= 59, "accepted time is real", text);
  Check(back == text, "date-time writes back to its text", text);
}

void CheckNumber(const std::string& text) {
  double value = 0;
  if (!Accepted([&] { value = tide::ReadNumberArgument(text, "--step"); })) return;
  Check(std::isfinite(value), "accepted number is finite", text);
  // The comparison is exact, with no tolerance: both readings must round to the same double.
  Check(std::strtod(text.c_str(), nullptr) == value, "number reads as strtod reads it", text);
}

void CheckOptions(const tide::ReadArguments& read) {
  tide::PredictionOptions options;
  if (Accepted([&] { options = tide::ReadPredictionOptions(read); })) {
    Check(!options.units || *options.units == "feet" || *options.units == "metres", "units");
    Check(!(options.utc && options.zone), "--utc with --zone accepted");
    Check(!options.utcOffsetHours ||
              (*options.utcOffsetHours >= -12 && *options.utcOffsetHours <= 14),
          "offset in range");
  }
  // The result is ignored, since a refusal is fine here; the call only has to throw nothing but a
  // UsageError.
  Accepted([&] { tide::ReadFormatOption(read); });
  if (read.operands.size() >= 1 && read.operands.size() <= 2) {
    tide::DateArguments dates;
    // A fixed day keeps the outcome of an input the same whenever it is replayed.
    const tide::CivilDate today{2026, 7, 1};
    if (Accepted(
            [&] { dates = tide::ResolveDates(tide::ReadDateOperands(read.operands), today); })) {
      // Equal days pass, as a range of one day is valid.
      Check(tide::DaysFromCivil(dates.from) <= tide::DaysFromCivil(dates.to), "FROM after TO");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tide::fuzz::InputCutter cutter(data, size);
  std::vector<std::string> args;
  // At most 12 arguments are cut. An empty piece ends the list, except in first place, so there is
  // always at least one argument, possibly empty.
  for (int i = 0; i < 12; ++i) {
    const std::string_view piece = cutter.Piece();
    if (piece.empty() && i > 0) break;
    args.emplace_back(piece);
  }
  const std::array<tide::OptionRule, 1> own{{{"step", true}}};
  const std::vector<tide::OptionRule> rules = tide::PredictionOptionRules(own);
  tide::ReadArguments read;
  if (Accepted([&] { read = tide::ReadCommandArguments(args, rules); })) CheckOptions(read);
  // Each argument is also tried as a date, date-time, number and zone name, even when the command
  // line as a whole was refused.
  for (const std::string& arg : args) {
    CheckDate(arg);
    CheckDateTime(arg);
    CheckNumber(arg);
    if (Accepted([&] { tide::CheckZoneName(arg); })) {
      Check(arg.find("..") == std::string::npos && arg[0] != '/', "zone name stays in tzdata", arg);
    }
  }
  return 0;
}
