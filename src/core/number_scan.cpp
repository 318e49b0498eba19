/*
 * Splits the number at the start of a text into signs and runs of digits, and rebuilds it in a
 * spelling that strtod takes. The scan only moves an index forward and converts nothing, so a long
 * run of digits cannot overflow. The runs are views into the caller's text, which must outlive the
 * ScannedNumber.
 */
#include "core/number_scan.hpp"

#include <cstdlib>

#include "core/characters.hpp"

namespace tide {

namespace {

bool IsSign(char c) {
  return c == '+' || c == '-';
}

bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The digits from `at` on; `at` moves past them.
std::string_view TakeDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return text.substr(start, at - start);
}

// The exponent after the letter at `at`; `at` moves past it only when it has
// a digit.
void TakeExponent(std::string_view text, std::size_t& at, ScannedNumber& number) {
  std::size_t probe = at + 1;
  bool negative = false;
  if (probe < text.size() && IsSign(text[probe])) negative = text[probe++] == '-';
  const std::string_view digits = TakeDigits(text, probe);
  // Nothing is stored before this test, so "2E+" keeps length 1 and has no exponent.
  if (digits.empty()) return;
  number.exponentNegative = negative;
  number.exponentDigits = digits;
  at = probe;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
  ScannedNumber number;
  std::size_t at = 0;
  if (at < text.size() && IsSign(text[at])) number.negative = text[at++] == '-';
  number.integerDigits = TakeDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    number.fractionDigits = TakeDigits(text, at);
  }
  // For "-." the sign is already stored; a fresh record drops it.
  if (number.integerDigits.empty() && number.fractionDigits.empty()) return ScannedNumber{};
  if (at < text.size() && IsExponentLetter(text[at])) TakeExponent(text, at, number);
  number.length = at;
  return number;
}

std::string MagnitudeText(const ScannedNumber& number) {
  std::string text = number.integerDigits.empty() ? "0" : std::string(number.integerDigits);
  if (!number.fractionDigits.empty()) {
    text += '.';
    text += number.fractionDigits;
  }
  if (!number.exponentDigits.empty()) {
    text += number.exponentNegative ? "e-" : "e";
    text += number.exponentDigits;
  }
  return text;
}

double NearestDouble(const ScannedNumber& number) {
  if (!number.Found()) return 0;
  // MagnitudeText turns "-1.5D-3" into 1.5e-3, as strtod reads no D, and the string adds the
  // closing null that a view may lack.
  const std::string text = (number.negative ? "-" : "") + MagnitudeText(number);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace tide
