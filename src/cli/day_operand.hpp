#pragma once

#include <string_view>

#include "calendar/civil_date.hpp"

namespace tide {

// FROM or TO as typed, read before the station is known: a date, a day
// counted from today (which is the station's day, known only with its
// clock), or for TO a span after FROM.
struct DayOperand {
  enum class Kind { Date, FromToday, Span };
  Kind kind = Kind::FromToday;
  CivilDate date;   // Date
  int count = 0;    // FromToday: days after today (-1, 0, 1); Span: how many units
  char unit = 'd';  // Span: 'd' days, 'w' weeks, 'm' months
};

// A date (see ReadDateArgument), "today", "tomorrow", "yesterday", and where
// `spanAllowed` "+Nd", "+Nw" or "+Nm" (N from 1 to 1200; "7d" is refused
// with the hint to write "+7d"). Throws UsageError naming `what`.
DayOperand ReadDayOperand(std::string_view text, std::string_view what, bool spanAllowed);

// The date a Date or FromToday operand names.
CivilDate DayOf(const DayOperand& operand, const CivilDate& today);

// The last day of a span that starts on `from`: "+1d" is `from` itself,
// "+7d" and "+1w" the sixth day after it, "+1m" the day before the same day
// of the next month (a day the month lacks is its last day: from 01-31,
// "+1m" ends on 02-27 or 02-28).
CivilDate SpanLastDay(const CivilDate& from, const DayOperand& span);

}  // namespace tide
