#pragma once

#include <cstdint>
#include <string>

#include "products/plot_scale.hpp"

namespace tide {

// Rows of the plot as code page 437 bytes, position k holding screen column k.
// All rows are 80 characters except the tick row, which is 79.
using PlotRow = std::string;

// Year in columns 1 to 4, plotBottom from column 7 and plotTop from column 76
// (at most five characters each), "0.0" centred on the zero column.
PlotRow LabelRow(const PlotScale& scale, std::int16_t startYear);
// The starting month/day in columns 1 to 5 and the upper frame from column 9 to 79.
PlotRow TopFrameRow(const PlotScale& scale, std::int16_t startMonth, std::int16_t startDay);
// The row templates copied for each plotted row.
PlotRow PlainRow(const PlotScale& scale);
PlotRow TickRow(const PlotScale& scale);
PlotRow BottomFrameRow(const PlotScale& scale);

// MM/DD in columns 1 to 5.
void PutDateLabel(PlotRow& row, std::int16_t month, std::int16_t day);
// The upper half block at column a, then the lower half block at b, or a full
// block when both fall in the same column. A point in column 80 of the shorter
// tick row lengthens it to 80.
void PutPoints(PlotRow& row, int a, int b);

// Whether the row whose middle time is `middle` hours lies less than one interval
// from a multiple of 6 hours (a tick row) or from a midnight (a date row).
bool IsTickRow(double middle, double plotInterval);
bool IsDateRow(double middle, double plotInterval);

}  // namespace tide
