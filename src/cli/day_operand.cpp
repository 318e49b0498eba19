/*
 * Reads a typed FROM or TO without knowing today's date, and turns it into a calendar date later.
 * ReadDayOperand tries the day words, then a span, then a date, and throws UsageError for the
 * rest. DayOf and SpanLastDay do the arithmetic once today or the first day is known.
 */
#include "cli/day_operand.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "cli/date_argument.hpp"
#include "command_kit/command_errors.hpp"
#include "core/characters.hpp"

namespace tide {

namespace {

struct DayWord {
  std::string_view word;
  int daysAfterToday;
};

constexpr std::array<DayWord, 3> DayWords{{{"today", 0}, {"tomorrow", 1}, {"yesterday", -1}}};

// Counted in months this is 100 years: from 2000-01-01, +1200m ends on 2099-12-31, the last TO
// that CheckDateSpan allows.
constexpr int LongestSpan = 1200;

// "+7d": the count and the unit, or nothing for another text.
bool ReadSpan(std::string_view text, DayOperand& span) {
  if (text.size() < 3 || text.front() != '+') return false;
  const char unit = text.back();
  if (unit != 'd' && unit != 'w' && unit != 'm') return false;
  const std::string_view digits = text.substr(1, text.size() - 2);
  // Four digits at most keep the count below 10000, so the sum cannot overflow; the caller checks
  // the range. `span` is untouched until the whole text has passed.
  if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), IsDigit)) return false;
  span.kind = DayOperand::Kind::Span;
  span.unit = unit;
  span.count = 0;
  for (const char c : digits) span.count = span.count * 10 + (c - '0');
  return true;
}

}  // namespace

DayOperand ReadDayOperand(std::string_view text, std::string_view what, bool spanAllowed) {
  DayOperand operand;
  for (const DayWord& word : DayWords) {
    if (text == word.word) {
      // The kind is already FromToday by default.
      operand.count = word.daysAfterToday;
      return operand;
    }
  }
  if (spanAllowed && !text.empty() && text.front() == '+') {
    if (!ReadSpan(text, operand) || operand.count < 1 || operand.count > LongestSpan) {
      throw UsageError(std::string(what) + " '" + std::string(text) +
                       "' is not a span: expected +Nd, +Nw or +Nm (N from 1 to 1200)");
    }
    return operand;
  }
  // "7d" is a span without its plus: say how to write it rather than what a
  // date looks like.
  if (DayOperand unsignedSpan; spanAllowed && !text.empty() && IsDigit(text.front()) &&
                               ReadSpan("+" + std::string(text), unsignedSpan)) {
    throw UsageError(std::string(what) + " '" + std::string(text) +
                     "' is not a date: a span starts with a plus, +" + std::string(text));
  }
  // Also catches a text with a plus where no span is allowed, and then leaves the span forms out
  // of the hint.
  if (!text.empty() && !IsDigit(text.front())) {
    throw UsageError(std::string(what) + " '" + std::string(text) +
                     "' is not a date: expected YYYY-MM-DD, today, tomorrow or yesterday" +
                     (spanAllowed ? " or +Nd, +Nw, +Nm" : ""));
  }
  operand.kind = DayOperand::Kind::Date;
  operand.date = ReadDateArgument(text, what);
  return operand;
}

CivilDate DayOf(const DayOperand& operand, const CivilDate& today) {
  if (operand.kind == DayOperand::Kind::Date) return operand.date;
  // Not for a Span, whose count would be added as days whatever its unit.
  return CivilFromDays(DaysFromCivil(today) + operand.count);
}

CivilDate SpanLastDay(const CivilDate& from, const DayOperand& span) {
  if (span.unit != 'm') {
    // The first day counts, hence the 1 taken off: +2w from 2024-03-01 is 14 days and ends on
    // 03-14.
    const int days = span.count * (span.unit == 'w' ? 7 : 1);
    return CivilFromDays(DaysFromCivil(from) + days - 1);
  }
  // Months count from 0 here so that division carries the year. From 2023-11-30, +3m gives 10 + 3
  // = 13: one year on, month 2. Day 30 is cut to 29, and the day before it, 2024-02-28, is the
  // last.
  const int months = from.month - 1 + span.count;
  CivilDate end{from.year + months / 12, months % 12 + 1, from.day};
  end.day = std::min(end.day, DaysInMonth(end.year, end.month));
  return CivilFromDays(DaysFromCivil(end) - 1);
}

}  // namespace tide
