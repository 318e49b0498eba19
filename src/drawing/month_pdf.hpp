#pragma once

#include <string>
#include <vector>

#include "tables/month_table.hpp"

namespace tide {

// The month's tide table on one page of A4 or Letter, to pin on a wall: the
// station, its datum, units and zone above a row a day with its highs and
// lows (times and heights to one decimal, as the text table gives them),
// sunrise, sunset and the moon's phase. Throws std::runtime_error with a
// short message when the font is missing or cairo fails.
std::string DrawMonthPdf(const MonthHeading& heading, const std::vector<MonthDay>& days,
                         PaperSize paper);

}  // namespace tide
