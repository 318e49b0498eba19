/*
 * Builds the date shown in headings from a setting or, failing that, from the local system date.
 * Both sources are first put into month-day-year form and then turned round by one function, so
 * they end in the same layout. BuildHeadingDate quietly falls back to today for a setting that is
 * no date, so a caller that wants to refuse it has to ask DateSettingProblem first.
 */
#include "console/clock.hpp"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "core/characters.hpp"
#include "core/leap_year.hpp"

namespace tide {
namespace {

// True for empty text as well; IsDateSetting has fixed the length before it asks.
bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Callers pass two to four characters already checked as digits, so the value stays below 10000.
int ToInt(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The month indexes the table, so it must be 1 to 12; IsDateSetting checks that before calling.
int DaysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A real calendar date written YYYY-MM-DD; anything else is not used.
bool IsDateSetting(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const std::string_view year = text.substr(0, 4);
  const std::string_view month = text.substr(5, 2);
  const std::string_view day = text.substr(8, 2);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return false;
  const int m = ToInt(month);
  if (m < 1 || m > 12) return false;
  const int d = ToInt(day);
  // 2024-02-29 passes and 2023-02-29 fails, as February's length depends on the year.
  return d >= 1 && d <= DaysInMonth(ToInt(year), m);
}

// The system's form of a date: month, day and four-digit year joined by hyphens.
std::string MonthDayYear(int year, int month, int day) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
  return text;
}

std::string TodayMonthDayYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return MonthDayYear(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

std::string HeadingDateFrom(std::string_view monthDayYear) {
  // Shorter text comes back unchanged; taking the year from position 6 would throw on fewer than
  // six characters.
  if (monthDayYear.size() < 10) return std::string(monthDayYear);
  return std::string(monthDayYear.substr(6, 4)) + "-" + std::string(monthDayYear.substr(0, 5));
}

std::optional<std::string> DateSettingProblem(const char* tideDateSetting) {
  const std::string_view setting = tideDateSetting == nullptr ? "" : tideDateSetting;
  if (setting.empty() || IsDateSetting(setting)) return std::nullopt;
  return "TIDE_DATE is \"" + std::string(setting) +
         "\": give the heading's date as YYYY-MM-DD, a day of the calendar";
}

std::string BuildHeadingDate(const char* tideDateSetting) {
  const std::string_view setting = tideDateSetting == nullptr ? "" : tideDateSetting;
  if (IsDateSetting(setting)) {
    const int year = ToInt(setting.substr(0, 4));
    const int month = ToInt(setting.substr(5, 2));
    const int day = ToInt(setting.substr(8, 2));
    return HeadingDateFrom(MonthDayYear(year, month, day));
  }
  return HeadingDateFrom(TodayMonthDayYear());
}

}  // namespace tide
