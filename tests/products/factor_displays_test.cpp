#include "products/factor_displays.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "astro/angles.hpp"
#include "astro/astro_elements.hpp"
#include "astro/orbit_terms.hpp"
#include "console/number_format.hpp"
#include "engine/case_table.hpp"
#include "station/station_loader.hpp"
#include "support/case_fixture.hpp"
#include "support/test_console.hpp"

namespace tide {
namespace {

using testing::CaseRecord;
using testing::TestConsole;

constexpr DayNumber JuneFirst2024 = 2460462.5;   // 2024/06/01
constexpr DayNumber JuneMiddle2024 = 2460464.0;  // middle of 2024/06/01 to 2024/06/03
constexpr DayNumber NewYear2013 = 2456293.5;     // 2013/01/01, hand count from 2000/01/01
constexpr const char* HeadingDate = "2026-12-22";

// A line built from texts placed at 1-based columns, blanks between.
std::string Place(std::initializer_list<std::pair<int, std::string>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::string Heading() {
  return Place({{20, "TIDE PREDICTION PROGRAM"}, {57, HeadingDate}});
}

// Text from a 1-based column, `width` characters (or to the end).
std::string Field(const std::string& line, int column, std::size_t width = std::string::npos) {
  const auto start = static_cast<std::size_t>(column - 1);
  return start < line.size() ? line.substr(start, width) : std::string{};
}

std::vector<std::string> PrintedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "printed text must end with a line end";
  return lines;
}

CaseRecord CaseOf(DayNumber startDay, DayNumber stopDay) {
  CaseRecord program;
  program.span.startDay = startDay;
  program.span.stopDay = stopDay;
  program.span.middleDay = (startDay + stopDay) * 0.5;
  program.astronomy = ComputeCaseAstronomy(startDay, program.span.middleDay);
  return program;
}

void ShowElementsOf(const CaseRecord& program, Console& console) {
  ShowElements(program.astronomy, program.span, console);
}

bool ShowFactorsOf(const CaseRecord& program, Console& console) {
  const FactorTitle title{program.station.name, program.startDateText, program.endDateText};
  return ShowConstituentFactors(title, program.table, console);
}

// ---------------------------------------------------------------- elements

struct ElementRow {
  int row;
  const char* label;
  double (*radians)(const CaseRecord&);
};

const ElementRow ElementRows[] = {
    {5, "MEAN LONGITUDE OF MOON           (s) ",
     [](const CaseRecord& p) { return p.astronomy.elements.s; }},
    {6, "MEAN LONGITUDE OF SUN            (h) ",
     [](const CaseRecord& p) { return p.astronomy.elements.h; }},
    {7, "MEAN LONGITUDE OF LUNAR PERIGEE  (p) ",
     [](const CaseRecord& p) { return p.astronomy.elements.p; }},
    {8, "MEAN LONGITUDE OF SOLAR PERIGEE  (p1)",
     [](const CaseRecord& p) { return p.astronomy.elements.p1; }},
    {12, "LONGITUDE OF NODE OF LUNAR ORBIT (N) ",
     [](const CaseRecord& p) { return p.astronomy.elements.N; }},
    {13, "OBLIQUITY OF ECLIPTIC            (w) ",
     [](const CaseRecord& p) { return p.astronomy.elements.w; }},
    {14, "INCLINATION OF LUNAR ORBIT       (i) ",
     [](const CaseRecord& p) { return p.astronomy.elements.i; }},
    {16, "OBLIQUITY OF LUNAR ORBIT         (I) ",
     [](const CaseRecord& p) { return p.astronomy.orbit.I; }},
    {17, "RT. ASC. OF INTERSECTION         (NU)",
     [](const CaseRecord& p) { return p.astronomy.orbit.nu; }},
    {18, "LONG. IN ORBIT OF INTERSECTION   (XI)",
     [](const CaseRecord& p) { return p.astronomy.orbit.xi; }},
    {19, "CONSTITUENT M1 ARGUMENT TERM     (QU)",
     [](const CaseRecord& p) { return p.astronomy.orbit.qu; }},
    {20, "CONSTITUENT L2 ARGUMENT TERM     (R) ",
     [](const CaseRecord& p) { return p.astronomy.orbit.R; }},
    {21, "LUNISOLAR   K1 ARGUMENT TERM     (NU')",
     [](const CaseRecord& p) { return p.astronomy.orbit.nuPrime; }},
    {22, "CONSTITUENT K2 ARGUMENT TERM     (NU'') ",
     [](const CaseRecord& p) { return p.astronomy.orbit.nuDoublePrime; }},
};

// The value on an element row, read back from column 43.
double ShownValue(const TestConsole& tc, int row) {
  return std::strtod(Field(tc.Row(row), 43).c_str(), nullptr);
}

// Every row of the elements screen: labels from column 1, each value as a
// free-format number of the angle in degrees from column 43, the two day
// numbers through "##########.##", rows 23 and 24 blank.
TEST(ShowElements, LaysTheElementsOutByRowAndColumn) {
  CaseRecord program = CaseOf(JuneFirst2024, JuneFirst2024 + 3);
  TestConsole tc("N\r", HeadingDate);
  ShowElementsOf(program, tc.console);

  EXPECT_EQ(tc.Row(1), Heading());
  EXPECT_EQ(tc.Row(3), "ELEMENTS EVALUATED AT START  OF INTERVAL, JD   2460462.50");
  EXPECT_EQ(tc.Row(10), "ELEMENTS EVALUATED AT MIDDLE OF INTERVAL, JD   2460464.00");
  for (const int blank : {2, 4, 9, 11, 15, 23, 24}) EXPECT_EQ(tc.Row(blank), "") << blank;
  for (const ElementRow& e : ElementRows) {
    const std::string label = e.label;
    const std::string line = tc.Row(e.row);
    EXPECT_EQ(line.substr(0, label.size()), label) << e.row;
    EXPECT_EQ(line.substr(label.size(), 42 - label.size()), std::string(42 - label.size(), ' '))
        << e.row;
    // Free format: a sign position, the digits and no rounding to a picture.
    EXPECT_EQ(Field(line, 43), NumberText(e.radians(program) / DegreesToRadians)) << e.row;
  }
}

// The worked case 2024/06/01 to 2024/06/03, whose elements and orbit terms are
// stated to four decimals; R and QU are negative there and show their sign.
TEST(ShowElements, ShowsTheWorkedCaseInDegrees) {
  CaseRecord program = CaseOf(JuneFirst2024, JuneFirst2024 + 3);
  TestConsole tc("\r", HeadingDate);
  ShowElementsOf(program, tc.console);

  const struct {
    int row;
    double degrees;
  } expected[] = {
      {5, 358.8316}, {6, 69.9762},  {7, 356.7935}, {8, 283.3604}, {12, 12.7484},
      {13, 23.4361}, {14, 5.1454},  {16, 28.4760}, {17, 2.3789},  {18, 2.1411},
      {19, -2.7165}, {20, -6.3943}, {21, 1.7004},  {22, 1.8039},
  };
  for (const auto& e : expected) EXPECT_NEAR(ShownValue(tc, e.row), e.degrees, 5e-5) << e.row;
  EXPECT_EQ(Field(tc.Row(19), 43, 1), "-");
  EXPECT_EQ(Field(tc.Row(20), 43, 1), "-");
  EXPECT_EQ(Field(tc.Row(17), 43, 1), " ");
}

// 2013/01/01 lies in the half of the nodal cycle where N is between 180 and
// 360 degrees (about 233 by the node polynomial): NU is about -12 degrees.
TEST(ShowElements, ShowsANegativeNuWithItsSign) {
  CaseRecord program = CaseOf(NewYear2013, NewYear2013 + 1);
  TestConsole tc("n\r", HeadingDate);
  ShowElementsOf(program, tc.console);

  EXPECT_EQ(tc.Row(3), "ELEMENTS EVALUATED AT START  OF INTERVAL, JD   2456293.50");
  EXPECT_EQ(tc.Row(10), "ELEMENTS EVALUATED AT MIDDLE OF INTERVAL, JD   2456294.00");
  const double n = ShownValue(tc, 12);
  EXPECT_GT(n, 180.0);
  EXPECT_LT(n, 360.0);
  EXPECT_EQ(Field(tc.Row(17), 43, 1), "-");
  EXPECT_LT(ShownValue(tc, 17), -10.0);
  EXPECT_GT(ShownValue(tc, 17), -13.5);
  EXPECT_EQ(Field(tc.Row(17), 43), NumberText(program.astronomy.orbit.nu / DegreesToRadians));
}

// The question sits at row 25, column 10; the answer is typed behind it and
// the screen does not move, so row 1 still holds the heading.
TEST(ShowElements, AsksOnRow25WithoutMovingTheScreen) {
  CaseRecord program = CaseOf(JuneFirst2024, JuneFirst2024 + 3);
  TestConsole tc("no\r", HeadingDate);
  ShowElementsOf(program, tc.console);

  EXPECT_EQ(tc.Row(25), Place({{10, "PRINT UPDATED ELEMENTS (Y/N) ?  no"}}));
  EXPECT_EQ(tc.screen.CursorRow(), 25);
  EXPECT_EQ(tc.screen.CursorColumn(), 44);
  EXPECT_EQ(tc.Row(1), Heading());
  EXPECT_EQ(tc.Row(24), "");
  EXPECT_TRUE(tc.keyboard.AllTyped());
}

// Each screen row 1 to 24, padded to 80 characters, as the printer receives it:
// the 80th character ends the printed line.
std::string PrintedScreen(const TestConsole& tc) {
  std::string bytes;
  for (int row = 1; row <= ScrollingRows; ++row) {
    std::string line = tc.Row(row);
    line.resize(ScreenColumns, ' ');
    bytes += line + "\r\n";
  }
  return bytes;
}

// A first character Y or y copies the screen; anything else prints nothing.
TEST(ShowElements, CopiesTheScreenOnAYesAnswerOnly) {
  const struct {
    const char* typed;
    bool copies;
  } answers[] = {
      {"Y\r", true},  {"y\r", true}, {"YES\r", true}, {"yes\r", true},
      {"N\r", false}, {"\r", false}, {"no\r", false}, {"x\r", false},
  };
  for (const auto& a : answers) {
    CaseRecord program = CaseOf(JuneFirst2024, JuneFirst2024 + 3);
    TestConsole tc(a.typed, HeadingDate);
    ShowElementsOf(program, tc.console);
    if (a.copies) {
      EXPECT_EQ(tc.Printed(), PrintedScreen(tc) + "\r\n\r\n\f\r\n") << a.typed;
    } else {
      EXPECT_EQ(tc.Printed(), "") << a.typed;
    }
  }
}

// A screen filled to the last cell of row 23, with codes from 32 to 255: 24
// printed lines of exactly 80 characters each, then two empty lines and a form
// feed; row 25 is not copied.
TEST(DumpScreenToPrinter, CopiesRows1To24CellByCell) {
  TestConsole tc;
  const auto code = [](int row, int column) {
    return static_cast<std::uint8_t>(32 + (row * 80 + column) % 224);
  };
  for (int row = 1; row <= 24; ++row) {
    tc.screen.MoveCursor(row, 1);
    // Row 24 stops short of column 80: writing there would scroll the screen.
    const int last = row == 24 ? 79 : 80;
    for (int column = 1; column <= last; ++column) tc.screen.PutChar(code(row, column));
  }
  tc.screen.MoveCursor(25, 1);
  tc.out.Text("ROW 25 IS NOT COPIED");

  DumpScreenToPrinter(tc.console);

  std::string expected;
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= 80; ++column) {
      expected.push_back(row == 24 && column == 80 ? ' ' : static_cast<char>(code(row, column)));
    }
    expected += "\r\n";
  }
  expected += "\r\n\r\n\f\r\n";
  EXPECT_EQ(tc.Printed(), expected);
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), 27u);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(lines[static_cast<std::size_t>(k)].size(), 80u) << k;
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "\f");
}

// ---------------------------------------------------------------- factor table

// BOSTON.TXT's amplitude and epoch pairs as the file writes them.
struct FileConstant {
  double amplitude, epoch;
};
constexpr FileConstant Boston[ConstituentCount] = {
    {4.498, 35.72},  {0.682, 3.80},   {1.001, 65.50},  {0.469, 229.61}, {0.075, 260.84},
    {0.381, 242.62}, {0.095, 153.46}, {0.020, 348.33}, {0.007, 180.70}, {0.036, 273.42},
    {0.217, 58.56},  {0.007, 203.20}, {0.033, 86.54},  {0.135, 85.78},  {0.013, 222.00},
    {0.066, 7.18},   {0.016, 303.40}, {0.016, 209.28}, {0.033, 227.93}, {0.000, 0},
    {0.072, 262.91}, {0.161, 223.91}, {0.000, 0},      {0.000, 0},      {0.016, 248.06},
    {0.062, 254.89}, {0.059, 29.69},  {0.013, 137.11}, {0.007, 212.97}, {0.154, 229.99},
    {0.010, 44.78},  {0.007, 68.18},  {0.223, 347.24}, {0.023, 9.94},   {0.194, 4.31},
    {0.020, 338.38}, {0.030, 220.92},
};

// Names and speeds (degrees per hour, to six decimals) of the argument table.
struct ConstituentFact {
  const char* name;
  double speed;
};
constexpr ConstituentFact Constituents[ConstituentCount] = {
    {"M2", 28.984104},    {"S2", 30.000000},     {"N2", 28.439730},     {"K1", 15.041069},
    {"M4", 57.968208},    {"O1", 13.943036},     {"M6", 86.952313},     {"(MK)3", 44.025173},
    {"S4", 60.000000},    {"(MN)4", 57.423834},  {"Nu2", 28.512583},    {"S6", 90.000000},
    {"Mu2", 27.968208},   {"(2N)2", 27.895355},  {"(OO)1", 16.139102},  {"Lmbda2", 29.455625},
    {"S1", 15.000000},    {"M1", 14.496694},     {"J1", 15.585443},     {"Mm", 0.544375},
    {"Ssa", 0.082137},    {"Sa", 0.041069},      {"MSf", 1.015896},     {"Mf", 1.098033},
    {"Rho1", 13.471515},  {"Q1", 13.398661},     {"T2", 29.958933},     {"R2", 30.041067},
    {"(2Q)1", 12.854286}, {"P1", 14.958931},     {"(2SM)2", 31.015896}, {"M3", 43.476156},
    {"L2", 29.528479},    {"(2MK)3", 42.927140}, {"K2", 30.082137},     {"M8", 115.936417},
    {"(MS)4", 58.984104},
};

CaseRecord BostonJune2024() {
  CaseRecord program = CaseOf(JuneFirst2024, JuneFirst2024 + 3);
  program.startDateText = "2024/06/01";
  program.endDateText = "2024/06/03";
  const LoadOutcome outcome =
      LoadStationData(std::string(TIDE_STATIONS_DIR) + "/BOSTON.TXT", program.station);
  EXPECT_FALSE(outcome.refused) << outcome.message;
  program.table = BuildCaseTable(program.station, program.astronomy);
  return program;
}

std::string HeadingsLine() {
  return Place({{6, "CONST."},
                {13, "EQULB ARG"},
                {26, "NODE FACT"},
                {37, "SPEED"},
                {52, "NDFCT*AMP"},
                {64, "V0+U-K'"}});
}

constexpr int FirstTableLine = 8;  // printed line of constituent 1

// The six fields of a table row, each checked against its picture's shape.
struct TableRow {
  std::string name;
  double v0u, f, speed, fH, phase;
};

bool HasShape(const std::string& field, int integerPositions, int decimals) {
  const std::size_t point = field.find('.');
  if (point != static_cast<std::size_t>(integerPositions)) return false;
  if (field.size() != point + 1 + static_cast<std::size_t>(decimals)) return false;
  for (std::size_t k = point + 1; k < field.size(); ++k) {
    if (field[k] < '0' || field[k] > '9') return false;
  }
  return field[point - 1] >= '0' && field[point - 1] <= '9';
}

TableRow ReadRow(const std::string& line) {
  EXPECT_EQ(line.size(), 70u) << line;
  EXPECT_EQ(Field(line, 1, 5), "     ") << line;
  const struct {
    int column, integers, decimals;
  } pictures[] = {{13, 3, 4}, {25, 2, 5}, {37, 3, 7}, {51, 3, 4}, {63, 4, 3}};
  for (const auto& p : pictures) {
    EXPECT_TRUE(
        HasShape(Field(line, p.column, static_cast<std::size_t>(p.integers + 1 + p.decimals)),
                 p.integers, p.decimals))
        << "column " << p.column << ": " << line;
  }
  for (const auto& [column, width] : {std::pair{12, 1}, {21, 4}, {33, 4}, {48, 3}, {59, 4}}) {
    EXPECT_EQ(Field(line, column, static_cast<std::size_t>(width)),
              std::string(static_cast<std::size_t>(width), ' '))
        << "column " << column << ": " << line;
  }
  const auto number = [&](int column, std::size_t width) {
    return std::strtod(Field(line, column, width).c_str(), nullptr);
  };
  return {Field(line, 6, 6), number(13, 8), number(25, 8),
          number(37, 11),    number(51, 8), number(63, 8)};
}

std::string Padded(const char* name) {
  std::string text = name;
  text.resize(6, ' ');
  return text;
}

// The printed page of the worked case: heading, station, interval and Z0,
// column headings, then one row per constituent in table order, every field at
// its column through its picture.
TEST(ShowConstituentFactors, PrintsTheWholeTableByColumnAndPicture) {
  CaseRecord program = BostonJune2024();
  TestConsole tc("Y\rk", HeadingDate);
  EXPECT_TRUE(ShowFactorsOf(program, tc.console));
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(FirstTableLine - 1 + ConstituentCount));
  EXPECT_EQ(lines[0], Heading());
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "BOSTON MA (8443970)");
  EXPECT_EQ(lines[3], "");
  // Z0 5.203 through "###.####"; ten blanks stand before " Z0 =".
  EXPECT_EQ(lines[4], "     FACTORS FOR 2024/06/01 - 2024/06/03           Z0 =  5.2030");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], HeadingsLine());

  for (int k = 1; k <= ConstituentCount; ++k) {
    const auto index = static_cast<std::size_t>(k - 1);
    const std::string& line = lines[static_cast<std::size_t>(FirstTableLine - 2 + k)];
    const TableRow row = ReadRow(line);
    const ConstituentFact& fact = Constituents[index];
    const FileConstant& file = Boston[index];
    EXPECT_EQ(row.name, Padded(fact.name)) << k;
    EXPECT_NEAR(row.speed, fact.speed, 6e-7) << fact.name;
    EXPECT_GE(row.v0u, 0.0) << fact.name;
    EXPECT_LT(row.v0u, 360.0) << fact.name;
    // fH is f times the file's amplitude; the phase adds the file's epoch to
    // V0+u and is not brought back into range.
    EXPECT_NEAR(row.fH, row.f * file.amplitude, 6e-5 + file.amplitude * 6e-6) << fact.name;
    EXPECT_NEAR(row.phase, row.v0u + file.epoch, 1.1e-3) << fact.name;
  }
}

// Values of the worked case: the solar rows by the argument table (T is 180
// degrees), M2 from the stated s, h, XI and NU, the K1 and K2 factors as stated.
TEST(ShowConstituentFactors, ShowsTheWorkedCaseValues) {
  CaseRecord program = BostonJune2024();
  TestConsole tc("y\rk", HeadingDate);
  ShowFactorsOf(program, tc.console);
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(FirstTableLine - 1 + ConstituentCount));
  const auto line = [&](int k) { return lines[static_cast<std::size_t>(FirstTableLine - 2 + k)]; };

  // S2: V0+u 0, f 1, 30 degrees an hour, fH = 0.682, phase = the file's 3.80.
  EXPECT_EQ(line(2), Place({{6, "S2    "},
                            {13, "  0.0000"},
                            {25, " 1.00000"},
                            {37, " 30.0000000"},
                            {51, "  0.6820"},
                            {63, "   3.800"}}));
  // S1: V0+u 180, amplitude 0.016, epoch 303.40: phase 483.4, not reduced.
  EXPECT_EQ(line(17), Place({{6, "S1    "},
                             {13, "180.0000"},
                             {25, " 1.00000"},
                             {37, " 15.0000000"},
                             {51, "  0.0160"},
                             {63, " 483.400"}}));
  // M2: 2T - 2s + 2h + 2XI - 2NU = 360 - 717.6632 + 139.9524 + 4.2822 - 4.7578.
  EXPECT_NEAR(ReadRow(line(1)).v0u, 141.8136, 5e-4);
  EXPECT_NEAR(ReadRow(line(4)).f, 1.110829, 6e-6);
  EXPECT_NEAR(ReadRow(line(35)).f, 1.309743, 6e-6);
  EXPECT_EQ(ReadRow(line(16)).name, "Lmbda2");
  EXPECT_EQ(ReadRow(line(31)).name, "(2SM)2");
  EXPECT_EQ(ReadRow(line(34)).name, "(2MK)3");
}

// The screen gets the same page: it scrolls, so at the end rows 1 to 23 show
// the last 23 printed lines, row 24 is empty and row 25 has the continue prompt.
TEST(ShowConstituentFactors, ShowsThePageOnTheScreenAndWaitsForAKey) {
  CaseRecord program = BostonJune2024();
  TestConsole tc("Y\rk", HeadingDate);
  ShowFactorsOf(program, tc.console);

  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_GE(lines.size(), 23u);
  for (int row = 1; row <= 23; ++row) {
    EXPECT_EQ(tc.Row(row), lines[lines.size() - 24 + static_cast<std::size_t>(row)]) << row;
  }
  EXPECT_EQ(tc.Row(24), "");
  EXPECT_EQ(tc.Row(25), Place({{27, "HIT ANY KEY TO CONTINUE."}}));
  EXPECT_EQ(tc.keyboard.KeyWaits(), 1);
  EXPECT_TRUE(tc.keyboard.AllTyped());
}

// A screen that also keeps everything written to it as lines, so that the
// part of the page that has scrolled away can still be read.
class RecordingScreen : public Screen {
 public:
  void PutChar(std::uint8_t code) override {
    lines_.back().push_back(static_cast<char>(code));
    Screen::PutChar(code);
  }
  void LineEnd() override {
    lines_.emplace_back();
    Screen::LineEnd();
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_{1};
};

// Without printing, the screen page is the printed page line for line (the
// heading drawn from column 20 on the screen, from the printer's column on
// paper).
TEST(ShowConstituentFactors, ShowsTheSamePageOnTheScreenWithoutPrinting) {
  CaseRecord program = BostonJune2024();
  TestConsole printed("Y\rk", HeadingDate);
  ShowFactorsOf(program, printed.console);
  const std::vector<std::string> paper = PrintedLines(printed.Printed());
  ASSERT_EQ(paper.size(), static_cast<std::size_t>(FirstTableLine - 1 + ConstituentCount));

  RecordingScreen screen;
  OutputChannel out{screen};
  MemoryPrinterSink sink;
  Printer printer{sink};
  OutputChannel printOut{printer};
  testing::ScriptedKeyboard keyboard("N\rk");
  Console console{screen, out, printer, printOut, keyboard, HeadingDate};
  EXPECT_FALSE(ShowFactorsOf(program, console));
  EXPECT_EQ(sink.Bytes(), "");
  // The written lines end with the page, then the unfinished prompt line.
  const std::vector<std::string>& written = screen.Lines();
  ASSERT_GT(written.size(), paper.size());
  const std::size_t first = written.size() - 1 - paper.size();
  EXPECT_NE(written[first].find("TIDE PREDICTION PROGRAM"), std::string::npos);
  for (std::size_t k = 1; k < paper.size(); ++k) EXPECT_EQ(written[first + k], paper[k]) << k;
  EXPECT_EQ(written.back(), "HIT ANY KEY TO CONTINUE.");
}

// Only the whole answer Y or y prints (after the line input has dropped the
// blanks around it); YES and yes show the table without printing it.
TEST(ShowConstituentFactors, PrintsOnlyForASingleYOrY) {
  const struct {
    const char* typed;
    bool prints;
  } answers[] = {
      {"Y\r", true},    {"y\r", true},   {"  y  \r", true}, {"YES\r", false},
      {"yes\r", false}, {"Yy\r", false}, {"N\r", false},    {"\r", false},
  };
  for (const auto& a : answers) {
    CaseRecord program = BostonJune2024();
    TestConsole tc(std::string(a.typed) + "k", HeadingDate);
    EXPECT_EQ(ShowFactorsOf(program, tc.console), a.prints) << a.typed;
    EXPECT_EQ(tc.Printed().empty(), !a.prints) << a.typed;
    EXPECT_EQ(tc.Row(25), Place({{27, "HIT ANY KEY TO CONTINUE."}})) << a.typed;
  }
}

// The question stands over the status line at row 10, column 20, covering it.
TEST(ShowConstituentFactors, AsksOverTheStatusLine) {
  CaseRecord program = BostonJune2024();
  TestConsole tc("YES", HeadingDate);  // input ends while the answer is typed
  tc.screen.MoveCursor(10, 20);
  tc.out.Text("COMPUTING CONSTITUENT FACTORS");
  tc.out.LineEnd();
  EXPECT_THROW(ShowFactorsOf(program, tc.console), InputEnded);
  EXPECT_EQ(tc.Row(10), Place({{20, "PRINT CONSTITUENT FACTORS (Y/N) ? YES"}}));
  EXPECT_EQ(tc.Printed(), "");
}

// A name's control bytes would be printer commands (ESC starts one): on paper
// they are blanks.
TEST(ShowConstituentFactors, PrintsANamesControlBytesAsBlanks) {
  CaseRecord program = BostonJune2024();
  program.station.name = std::string(
      "BOS\x1b"
      "E\x07TON\0MA",
      12);
  TestConsole tc("Y\rk", HeadingDate);
  EXPECT_TRUE(ShowFactorsOf(program, tc.console));
  const std::vector<std::string> lines = PrintedLines(tc.Printed());
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[2], "BOS E TON MA");
}

}  // namespace
}  // namespace tide
