#include "products/plot_rows.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tide {
namespace {

std::string Repeat(int count, unsigned code) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}
std::string Code(unsigned code) {
  return Repeat(1, code);
}
std::string Blanks(int count) {
  return Repeat(count, ' ');
}

// The worked current-station scale: -2.5 to 2.5, zero column 43.
const PlotScale WithZeroLine = ComputePlotScale(0, 2.3);
// The worked scale with a positive bottom of 6 x 0.1 and no zero line.
const PlotScale WithoutZeroLine = ComputePlotScale(3, 2.9);

TEST(LabelRow, PlacesYearBottomTopAndZeroLabels) {
  // Columns 1-4 year, 7-11 bottom, 76-80 top, "0.0" in 42-44 around column 43.
  EXPECT_EQ(LabelRow(WithZeroLine, 2024), "2024  -2.5" + Blanks(31) + "0.0" + Blanks(31) + " 2.5 ");
  // The free-format text of 6 x 0.1 is " .6000000000000001": its first five show.
  EXPECT_EQ(LabelRow(WithoutZeroLine, 999), " 999   .600" + Blanks(64) + " 6   ");
  // Five characters at most at either end: -.0035 and .0035 are cut.
  const std::string small = LabelRow(ComputePlotScale(0, 0.003), 2026);
  EXPECT_EQ(small.substr(6, 5), "-.003");
  EXPECT_EQ(small.substr(75), " .003");
  EXPECT_EQ(small.size(), 80u);
}

TEST(FrameRows, RunFromColumnNineToSeventyNineWithTheZeroLineTee) {
  EXPECT_EQ(TopFrameRow(WithZeroLine, 6, 1), "06/01   " + Code(218) + Repeat(33, 196) + Code(194) +
                                                 Repeat(35, 196) + Code(191) + " ");
  EXPECT_EQ(BottomFrameRow(WithZeroLine), Blanks(8) + Code(192) + Repeat(33, 196) + Code(193) +
                                              Repeat(35, 196) + Code(217) + " ");
  EXPECT_EQ(TopFrameRow(WithoutZeroLine, 10, 5),
            "10/05   " + Code(218) + Repeat(69, 196) + Code(191) + " ");
  EXPECT_EQ(BottomFrameRow(WithoutZeroLine),
            Blanks(8) + Code(192) + Repeat(69, 196) + Code(217) + " ");
}

TEST(RowTemplates, PlainRowIsEightyAndTickRowSeventyNineCharacters) {
  EXPECT_EQ(PlainRow(WithZeroLine),
            Blanks(8) + Code(179) + Blanks(33) + Code(179) + Blanks(35) + Code(179) + " ");
  EXPECT_EQ(TickRow(WithZeroLine),
            Blanks(8) + Code(195) + Repeat(33, 196) + Code(197) + Repeat(35, 196) + Code(180));
  EXPECT_EQ(PlainRow(WithoutZeroLine), Blanks(8) + Code(179) + Blanks(69) + Code(179) + " ");
  EXPECT_EQ(TickRow(WithoutZeroLine), Blanks(8) + Code(195) + Repeat(69, 196) + Code(180));
}

TEST(PutDateLabel, WritesTwoDigitMonthAndDayOverTheRow) {
  PlotRow row = TickRow(WithZeroLine);
  PutDateLabel(row, 3, 5);
  EXPECT_EQ(row.substr(0, 9), "03/05   " + Code(195));
  PutDateLabel(row, 12, 31);
  EXPECT_EQ(row.substr(0, 5), "12/31");
}

TEST(PutPoints, DrawsUpperAndLowerHalvesOrOneFullBlock) {
  PlotRow row = PlainRow(WithZeroLine);
  PutPoints(row, 20, 21);
  EXPECT_EQ(row.substr(19, 2), Code(223) + Code(220));
  row = PlainRow(WithZeroLine);
  PutPoints(row, 21, 20);
  EXPECT_EQ(row.substr(19, 2), Code(220) + Code(223));
  row = PlainRow(WithZeroLine);
  PutPoints(row, 43, 43);  // over the zero line
  EXPECT_EQ(row[42], static_cast<char>(219));
  EXPECT_EQ(row.size(), 80u);
  // Points replace the label, the frame and the rule of a tick row.
  row = TickRow(WithZeroLine);
  PutDateLabel(row, 6, 2);
  PutPoints(row, 1, 9);
  EXPECT_EQ(row.substr(0, 9), Code(223) + "6/02   " + Code(220));
}

TEST(PutPoints, LengthensATickRowForAPointInColumnEighty) {
  PlotRow row = TickRow(WithZeroLine);
  PutPoints(row, 79, 80);
  EXPECT_EQ(row.size(), 80u);
  EXPECT_EQ(row.substr(78), Code(223) + Code(220));
}

TEST(RowKinds, TickRowsNearSixHoursAndDateRowsNearMidnight) {
  struct Case {
    double middle, interval;
    bool tick, date;
  };
  // Row middles c: a tick row when |c - 6 floor((c + 3) / 6)| < interval, a date
  // row when |c - 24 floor((c + 12) / 24)| < interval.
  const Case cases[] = {
      {2, 1, false, false},      {6, 1, true, false},      {12, 1, true, false},
      {22, 1, false, false},     {24, 1, true, true},      {72, 1, true, true},
      {5.5, 0.5, false, false},  {6, 0.5, true, false},    {24, 0.5, true, true},
      {23.5, 0.5, false, false}, {6.25, 0.5, true, false}, {24, 12, true, true},
      {48, 12, true, true},      {10, 2.5, true, false},   {0, 0, false, false},
      {-6, -1, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTickRow(c.middle, c.interval), c.tick) << c.middle << " " << c.interval;
    EXPECT_EQ(IsDateRow(c.middle, c.interval), c.date) << c.middle << " " << c.interval;
  }
}

}  // namespace
}  // namespace tide
