/*
 * Builds the rows of the character plot as byte strings and tells which rows carry ticks or dates.
 * Each row starts as blanks or rule characters, and the frame, the zero line and the labels are
 * then written over it by 1-based screen column. The plot loop copies the plain or tick template,
 * adds a date label when one is due and puts the two points last, so a point replaces the frame or
 * zero line it falls on.
 */
#include "products/plot_rows.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "calendar/day_cursor.hpp"
#include "console/number_format.hpp"

namespace tide {
namespace {

constexpr std::size_t RowLength = 80;
constexpr std::size_t TickRowLength = 79;
constexpr int LeftFrame = 9;
constexpr int RightFrame = 79;
constexpr std::size_t LabelWidth = 5;
constexpr int BottomLabelColumn = 7;
// A label of five characters from column 76 ends in column 80, the last of the row.
constexpr int TopLabelColumn = 76;

constexpr char Cp437(unsigned code) {
  return static_cast<char>(code);
}

constexpr char TopLeft = Cp437(218);
constexpr char Horizontal = Cp437(196);
constexpr char TopRight = Cp437(191);
constexpr char TopTee = Cp437(194);
constexpr char Vertical = Cp437(179);
constexpr char LeftTee = Cp437(195);
constexpr char RightTee = Cp437(180);
constexpr char Cross = Cp437(197);
constexpr char BottomLeft = Cp437(192);
constexpr char BottomRight = Cp437(217);
constexpr char BottomTee = Cp437(193);
constexpr char UpperHalf = Cp437(223);
constexpr char LowerHalf = Cp437(220);
constexpr char FullBlock = Cp437(219);

// `column` counts from 1 and must lie within the row's present length; PutPoints lengthens a short
// row before it calls this.
void Put(PlotRow& row, int column, char code) {
  row[static_cast<std::size_t>(column - 1)] = code;
}

// Overwrites from `column` on, never past the row's end.
void PutText(PlotRow& row, int column, std::string_view text) {
  const auto start = static_cast<std::size_t>(column - 1);
  for (std::size_t i = 0; i < text.size() && start + i < row.size(); ++i) row[start + i] = text[i];
}

// Called after the rest of the rule is drawn, so that the zero character replaces the one already
// in that column. Without a zero line the scale's zeroColumn is not used.
void PutZeroLine(PlotRow& row, const PlotScale& scale, char code) {
  if (scale.HasZeroLine()) Put(row, scale.zeroColumn, code);
}

// Columns 9 to 79: the two corners with the rule between them.
PlotRow FrameRow(const PlotScale& scale, char left, char right, char zero) {
  PlotRow row(RowLength, ' ');
  Put(row, LeftFrame, left);
  for (int column = LeftFrame + 1; column < RightFrame; ++column) Put(row, column, Horizontal);
  Put(row, RightFrame, right);
  PutZeroLine(row, scale, zero);
  return row;
}

// Cuts without rounding: "-12.38" held to 5 characters becomes "-12.3".
std::string FirstCharacters(std::string text, std::size_t count) {
  if (text.size() > count) text.resize(count);
  return text;
}

std::string LastCharacters(const std::string& text, std::size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

// The floor picks the multiple of `period` nearest to `middle`: for 12.25 with period 6,
// floor(15.25 / 6) is 2, so the distance is taken from 12 and is 0.25. The plot's rows lie two
// intervals apart, so the strict comparison keeps two neighbouring rows from both claiming the
// same multiple.
bool WithinOneInterval(double middle, double period, double plotInterval) {
  return std::fabs(middle - period * std::floor((middle + period / 2) / period)) < plotInterval;
}

}  // namespace

PlotRow LabelRow(const PlotScale& scale, std::int16_t startYear) {
  PlotRow row(RowLength, ' ');
  PutText(row, 1, LastCharacters(NumberText(startYear), 4));
  PutText(row, BottomLabelColumn, FirstCharacters(NumberText(scale.plotBottom), LabelWidth));
  PutText(row, TopLabelColumn, FirstCharacters(NumberText(scale.plotTop), LabelWidth));
  if (scale.HasZeroLine()) PutText(row, scale.zeroColumn - 1, "0.0");
  return row;
}

PlotRow TopFrameRow(const PlotScale& scale, std::int16_t startMonth, std::int16_t startDay) {
  PlotRow row = FrameRow(scale, TopLeft, TopRight, TopTee);
  PutDateLabel(row, startMonth, startDay);
  return row;
}

PlotRow PlainRow(const PlotScale& scale) {
  PlotRow row(RowLength, ' ');
  Put(row, LeftFrame, Vertical);
  Put(row, RightFrame, Vertical);
  PutZeroLine(row, scale, Vertical);
  return row;
}

PlotRow TickRow(const PlotScale& scale) {
  // Eight blanks and 71 rule characters make the 79; the tees and the cross then replace some of
  // them.
  PlotRow row(LeftFrame - 1, ' ');
  row.append(TickRowLength - row.size(), Horizontal);
  Put(row, LeftFrame, LeftTee);
  Put(row, RightFrame, RightTee);
  PutZeroLine(row, scale, Cross);
  return row;
}

PlotRow BottomFrameRow(const PlotScale& scale) {
  return FrameRow(scale, BottomLeft, BottomRight, BottomTee);
}

void PutDateLabel(PlotRow& row, std::int16_t month, std::int16_t day) {
  PutText(row, 1, TwoCharacterForm(month) + "/" + TwoCharacterForm(day));
}

void PutPoints(PlotRow& row, int a, int b) {
  // Both columns must be at least 1. A 79-character row with a point in column 80 grows by one
  // blank, which the point then fills.
  const auto needed = static_cast<std::size_t>(a > b ? a : b);
  if (row.size() < needed) row.resize(needed, ' ');
  Put(row, a, UpperHalf);
  Put(row, b, b == a ? FullBlock : LowerHalf);
}

bool IsTickRow(double middle, double plotInterval) {
  return WithinOneInterval(middle, 6, plotInterval);
}

// A match makes the plot advance its day cursor, so a midnight that matched two rows would put the
// dates a day ahead.
bool IsDateRow(double middle, double plotInterval) {
  return WithinOneInterval(middle, 24, plotInterval);
}

}  // namespace tide
