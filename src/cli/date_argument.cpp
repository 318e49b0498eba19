/*
 * Reads dates and times from fixed character positions, so the length is checked before separators
 * are indexed. ReadDatePart handles the ten date characters for both public readers, and the
 * date-time reader adds the clock part. Digits reports bad text as -1, which its callers turn into
 * a UsageError through Refuse.
 */
#include "cli/date_argument.hpp"

#include <string>

#include "command_kit/command_errors.hpp"
#include "core/characters.hpp"

namespace tide {

namespace {

// The number of `count` digits at `pos`, or -1 when one of them is not a digit.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // Text that ends too early counts as a wrong digit, so callers need only the one test for a
  // negative result.
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

[[noreturn]] void Refuse(std::string_view what, std::string_view text, std::string_view why) {
  throw UsageError(std::string(what) + " '" + std::string(text) + "' " + std::string(why));
}

// The date in the first ten characters; `whole` is the argument for messages.
CivilDate ReadDatePart(std::string_view text, std::string_view whole, std::string_view what,
                       std::string_view expected) {
  const int year = Digits(text, 0, 4);
  const int month = Digits(text, 5, 2);
  const int day = Digits(text, 8, 2);
  // These are evaluated even when Digits has failed, so the size test guards the indexing. Both
  // separators must agree: 2024-01/05 is refused.
  const bool dashes = text.size() >= 8 && text[4] == '-' && text[7] == '-';
  const bool slashes = text.size() >= 8 && text[4] == '/' && text[7] == '/';
  if (year < 0 || month < 0 || day < 0 || !(dashes || slashes)) {
    Refuse(what, whole, "is not a date: expected " + std::string(expected));
  }
  if (year == 0) Refuse(what, whole, "has year 0000: years run from 0001 to 9999");
  if (month < 1 || month > 12) Refuse(what, whole, "has no month " + std::to_string(month));
  // DaysInMonth is asked only after the month is known to be 1 to 12. For 2023-02-29 it gives 28,
  // and the day is refused.
  if (day < 1 || day > DaysInMonth(year, month)) {
    Refuse(what, whole, "is not a day of its month");
  }
  return CivilDate{year, month, day};
}

}  // namespace

CivilDate ReadDateArgument(std::string_view text, std::string_view what) {
  constexpr std::string_view expected = "YYYY-MM-DD";
  if (text.size() != 10) Refuse(what, text, "is not a date: expected YYYY-MM-DD");
  return ReadDatePart(text, text, what, expected);
}

CivilTime ReadDateTimeArgument(std::string_view text, std::string_view what) {
  constexpr std::string_view expected =
      "YYYY-MM-DD HH:MM[:SS], YYYY-MM-DDTHH:MM[:SS] or YYYY/MM/DD/HH:MM[:SS]";
  // "2024-03-01 06:30" has 16 characters and ":15" makes it 19; no other length passes, which
  // makes the fixed positions below valid indexes.
  const bool shortForm = text.size() == 16;
  if (!shortForm && text.size() != 19)
    Refuse(what, text, "is not a date and time: expected " + std::string(expected));
  CivilTime time;
  // The date is judged before the time, so a text wrong in both is refused for its date.
  time.date = ReadDatePart(text.substr(0, 10), text, what, expected);
  const int hour = Digits(text, 11, 2);
  const int minute = Digits(text, 14, 2);
  // Without seconds the time is taken at second 0.
  const int second = shortForm ? 0 : Digits(text, 17, 2);
  // The dialog's form YYYY/MM/DD/HH:MM is taken as it is typed there.
  const bool separator = text[10] == 'T' || text[10] == ' ' || (text[10] == '/' && text[4] == '/');
  if (!separator || text[13] != ':' || (!shortForm && text[16] != ':') || hour < 0 || minute < 0 ||
      second < 0) {
    Refuse(what, text, "is not a date and time: expected " + std::string(expected));
  }
  // Hour 24 and second 60 are refused, so midnight can only be written as 00:00 of the following
  // day.
  if (hour > 23 || minute > 59 || second > 59) Refuse(what, text, "is not a time of day");
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return time;
}

void CheckDateSpan(const CivilDate& from, const CivilDate& to, std::string_view fromName,
                   std::string_view toName) {
  const std::int64_t toDays = DaysFromCivil(to);
  if (toDays < DaysFromCivil(from)) {
    throw UsageError(std::string(toName) + " is before " + std::string(fromName));
  }
  // Equality is refused too, since TO is itself included: from 2000-01-01 the day 2100-01-01 is
  // already one too many.
  if (toDays >= DaysAfterYears(from, MaximumSpanYears)) {
    throw UsageError(std::string(fromName) + " to " + std::string(toName) +
                     " spans more than 100 years");
  }
}

}  // namespace tide
