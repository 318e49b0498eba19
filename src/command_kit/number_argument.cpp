#include "command_kit/number_argument.hpp"

#include <cmath>
#include <string>

#include "command_kit/command_errors.hpp"
#include "core/number_scan.hpp"

namespace tide {

namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view text, std::string_view expected) {
  throw UsageError(std::string(what) + " '" + std::string(text) + "' is not " +
                   std::string(expected));
}

// The program's number written as the whole argument. A D exponent, which
// station files may use, is no number here: no other command reads "1d2" as
// 100, and a command line takes no reinterpreted text.
bool IsWholeNumber(std::string_view text, const ScannedNumber& number) {
  if (!number.Found() || number.length != text.size()) return false;
  const std::size_t letter = text.find_first_of("Dd");
  return letter == std::string_view::npos;
}

bool HasNonZeroDigit(const ScannedNumber& number) {
  const auto nonZero = [](std::string_view digits) {
    return digits.find_first_not_of('0') != std::string_view::npos;
  };
  return nonZero(number.integerDigits) || nonZero(number.fractionDigits);
}

}  // namespace

double ReadNumberArgument(std::string_view text, std::string_view what) {
  const ScannedNumber number = ScanNumber(text);
  if (!IsWholeNumber(text, number)) Refuse(what, text, "a number");
  const double value = NearestDouble(number);
  // Beyond the range of a double, or so small that it reads as 0.
  if (!std::isfinite(value) || (value == 0 && HasNonZeroDigit(number))) {
    Refuse(what, text, "a number");
  }
  return value;
}

int ReadCountArgument(std::string_view text, std::string_view what, int largest) {
  const ScannedNumber number = ScanNumber(text);
  // Digits alone: no sign, point or exponent.
  const bool digitsOnly = number.Found() && number.integerDigits.size() == text.size();
  const double value = digitsOnly ? NearestDouble(number) : 0;
  if (value < 1 || value > largest) {
    Refuse(what, text, "a whole number from 1 to " + std::to_string(largest));
  }
  return static_cast<int>(value);
}

double ReadUtcOffsetArgument(const std::string& text) {
  const double hours = ReadNumberArgument(text, "--utc-offset");
  const double minutes = hours * 60;
  if (hours < -12 || hours > 14 || std::fabs(minutes - std::round(minutes)) > 1e-6) {
    throw UsageError("--utc-offset '" + text +
                     "' is not an offset of standard time: hours from -12 to +14 in whole minutes");
  }
  return hours;
}

}  // namespace tide
