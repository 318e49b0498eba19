#pragma once

namespace tide {

// ln 10 rounded to single precision, the constant of the scale: slightly
// larger than ln 10, so a value already on a half step of its decade (2.5, 3,
// 20, 100) is kept as it is, while 1 itself goes up to 1.5.
inline constexpr double L10 = 2.3025851249694824;

// The next half step (1.5, 2, 2.5, ..., 9.5, 10 times a power of ten) above a
// positive x. Zero, negative and non-finite values have no decade: they give 0,
// and the scale below never asks for them.
double ScaleUp(double x);

// The value axis of the plot: plotBottom at column 9, plotTop at column 77
// (68 columns between them).
struct PlotScale {
  double plotTop = 1;
  double plotBottom = 0;
  double columnsPerUnit = 68;
  int zeroColumn = 9;  // the column of the value 0; meaningful only with a zero line

  // The zero line (and its "0.0" label) is drawn only when the axis reaches below 0.
  bool HasZeroLine() const { return plotBottom < 0; }
};

// The axis for a station of mean level z0 and amplitude sum amplitudeSum.
// Where z0 + amplitudeSum is not positive, plotTop is the half step above
// |z0| + |amplitudeSum| (1 when both are 0); where z0 equals amplitudeSum,
// plotBottom is 0; where plotBottom would not lie below plotTop (no amplitudes
// at all above a positive mean level) it is a tenth of plotTop. A station with
// a flat curve so still gets a straight line.
PlotScale ComputePlotScale(double z0, double amplitudeSum);

// The column of a value, floor((value - plotBottom) * columnsPerUnit + 9.5),
// drawn at the nearer end, 1 or 80, when it falls outside the row.
int PlotColumn(const PlotScale& scale, double value);

}  // namespace tide
