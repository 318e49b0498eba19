/*
 * Turns command-line text into numbers with std::from_chars, which ignores the locale, and throws
 * UsageError naming the argument and its text when anything but one whole number is there.
 */
#include "cli/number_argument.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "cli/command_errors.hpp"

namespace tide {

namespace {

[[noreturn]] void Refuse(std::string_view what, std::string_view text, std::string_view expected) {
  throw UsageError(std::string(what) + " '" + std::string(text) + "' is not " +
                   std::string(expected));
}

bool StartsLikeNumber(std::string_view body) {
  if (body.empty()) return false;
  const char c = body[0];
  return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

double ReadNumberArgument(std::string_view text, std::string_view what) {
  std::string_view body = text;
  // from_chars takes no leading plus, so "+5" is read as "5". "+-5" keeps its plus and is refused
  // below.
  if (!body.empty() && body[0] == '+' && !(body.size() > 1 && body[1] == '-'))
    body.remove_prefix(1);
  // from_chars would also take "inf" and "nan"; a number starts with a digit or a point.
  const std::string_view digits = !body.empty() && body[0] == '-' ? body.substr(1) : body;
  // The empty check inside StartsLikeNumber must come before digits[0]. "-" leaves no digits, and
  // "--5" leaves "-5", whose second minus is refused.
  if (!StartsLikeNumber(body) || !StartsLikeNumber(digits) || digits[0] == '-') {
    Refuse(what, text, "a number");
  }
  double value = 0;
  const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  // Comparing `end` refuses trailing text: "5x" stops after the 5.
  if (error != std::errc{} || end != body.data() + body.size() || !std::isfinite(value)) {
    Refuse(what, text, "a number");
  }
  return value;
}

int ReadCountArgument(std::string_view text, std::string_view what, int largest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // No plus is stripped here, so "+5" is refused.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 1 ||
      value > largest) {
    Refuse(what, text, "a whole number from 1 to " + std::to_string(largest));
  }
  return value;
}

}  // namespace tide
