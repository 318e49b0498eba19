// Date answers of any bytes. Every text gives a date: a month of 1 to 12, the
// Gregorian leap flag of its year and the day number of an independent
// calendar computation; characters 5, 8 and those from 11 on never matter.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "calendar/parse_date.hpp"
#include "fuzz_check.hpp"

namespace {

using tide::fuzz::Check;

// Days from 1970-01-01 to the first of a month of the proleptic Gregorian
// calendar, by eras of 400 years, written out here apart from the program's.
long DaysToFirstOfMonth(long year, long month) {
  year -= month <= 2 ? 1 : 0;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool GregorianLeap(long year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

void CheckDate(const tide::ParsedDate& date) {
  Check(date.month >= 1 && date.month <= 12, "month normalised");
  Check(std::isfinite(date.dayNumber), "day number finite");
  Check(date.dayNumber - std::floor(date.dayNumber) == 0.5, "day number at 00:00");
  // A year clamped to 16 bits no longer says where the date lies, nor whether
  // its leap flag (that of the year the day number was counted in) matches it.
  if (date.year == std::numeric_limits<std::int16_t>::min() ||
      date.year == std::numeric_limits<std::int16_t>::max()) {
    return;
  }
  Check(date.leapFlag == (GregorianLeap(date.year) ? 1 : 0), "leap flag");
  const double expected =
      2440587.5 + static_cast<double>(DaysToFirstOfMonth(date.year, date.month)) + date.day - 1;
  Check(date.dayNumber == expected, "day number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tide::ParsedDate date = tide::ParseDate(text);
  CheckDate(date);

  std::string other = text;
  for (const std::size_t i : {4U, 7U}) {
    if (i < other.size()) other[i] = static_cast<char>(other[i] ^ 0x5A);
  }
  if (other.size() > 10) other.resize(10);
  Check(tide::ParseDate(other).dayNumber == date.dayNumber, "ignored characters matter");
  tide::ReadDateField(text);
  return 0;
}
