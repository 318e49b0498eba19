/*
 * Shows two pages of a case, the astronomical elements and the constituent factors, and puts
 * either on paper when asked. The two reach the printer by different routes. The elements page is
 * drawn first, and a yes then copies its cells back off the screen. The factor table is written a
 * second time through the same helpers, so its question has to come before the first row. Angles
 * stay in radians until the moment they are written.
 */
#include "products/factor_displays.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

#include "astro/angles.hpp"
#include "console/dialog.hpp"
#include "console/printer_text.hpp"

namespace tide {

namespace {

constexpr std::string_view JulianDatePicture = "##########.##";

// The label is only a view, so its text must outlive the write; the lists below pass string
// literals, which do.
struct ElementLine {
  std::string_view label;  // 37 to 40 characters; the value follows in the next zone
  double radians;
};

// Nothing is reduced to one turn: 2 pi gives 360, not 0, and a negative angle stays negative.
double Degrees(double radians) {
  return radians / DegreesToRadians;
}

void WriteElementLines(OutputChannel& out, std::initializer_list<ElementLine> lines) {
  for (const ElementLine& line : lines) {
    out.Text(line.label);
    out.NextZone();
    out.Number(Degrees(line.radians));
    out.LineEnd();
  }
}

// The two titles passed in are padded to one length (START carries a second blank to match
// MIDDLE), so both dates begin in the same column.
void WriteJulianDateLine(OutputChannel& out, std::string_view title, DayNumber day) {
  out.Text(title);
  out.Picture(JulianDatePicture, day);
  out.LineEnd();
  out.LineEnd();
}

// Everything of the factor table page below the program heading, the same on
// the screen and on paper.
void WriteFactorTitle(OutputChannel& out, const FactorTitle& title, double z0) {
  out.LineEnd();
  out.Text(title.stationName);
  out.LineEnd();
  out.LineEnd();
  out.Tab(6);
  out.Text("FACTORS FOR ");
  out.Text(title.startDateText);
  out.Text(" - ");
  out.Text(title.endDateText);
  out.Blanks(10);
  out.Text(" Z0 =");
  out.Picture("###.####", z0);
  out.LineEnd();
  out.LineEnd();
  // These columns pair with the tabs in WriteFactorRow: 6, 13, 26, 37, 52 and 64 here stand over
  // 6, 13, 25, 37, 51 and 63 there. Move a heading and its field together.
  out.Tab(6);
  out.Text("CONST.");
  out.Tab(13);
  out.Text("EQULB ARG");
  out.Tab(26);
  out.Text("NODE FACT");
  out.Tab(37);
  out.Text("SPEED");
  out.Tab(52);
  out.Text("NDFCT*AMP");
  out.Tab(64);
  out.Text("V0+U-K'");
  out.LineEnd();
}

// Each field has to end before the next tab, or the row breaks onto a second line: the speed's 11
// characters from column 37 end at 47, ahead of 51. The factors f and fH are printed as they are;
// the other numbers are angles and go through Degrees.
void WriteFactorRow(OutputChannel& out, const ConstituentRow& row) {
  out.Tab(6);
  out.PictureText("\\    \\", row.name);
  out.Tab(13);
  out.Picture("###.####", Degrees(row.v0u));
  out.Tab(25);
  out.Picture("##.#####", row.f);
  out.Tab(37);
  out.Picture("###.#######", Degrees(row.speed));
  out.Tab(51);
  out.Picture("###.####", row.fH);
  out.Tab(63);
  out.Picture("####.###", Degrees(row.phase));
  out.LineEnd();
}

}  // namespace

void ShowElements(const CaseAstronomy& astronomy, const CaseSpan& span, Console& console) {
  OutputChannel& out = console.out;
  const AstroElements& e = astronomy.elements;
  const OrbitTerms& o = astronomy.orbit;

  DrawScreenHeading(console);
  out.LineEnd();
  WriteJulianDateLine(out, "ELEMENTS EVALUATED AT START  OF INTERVAL, JD", span.startDay);
  WriteElementLines(out, {
                             {"MEAN LONGITUDE OF MOON           (s) ", e.s},
                             {"MEAN LONGITUDE OF SUN            (h) ", e.h},
                             {"MEAN LONGITUDE OF LUNAR PERIGEE  (p) ", e.p},
                             {"MEAN LONGITUDE OF SOLAR PERIGEE  (p1)", e.p1},
                         });
  out.LineEnd();
  WriteJulianDateLine(out, "ELEMENTS EVALUATED AT MIDDLE OF INTERVAL, JD", span.middleDay);
  WriteElementLines(out, {
                             {"LONGITUDE OF NODE OF LUNAR ORBIT (N) ", e.N},
                             {"OBLIQUITY OF ECLIPTIC            (w) ", e.w},
                             {"INCLINATION OF LUNAR ORBIT       (i) ", e.i},
                         });
  out.LineEnd();
  WriteElementLines(out, {
                             {"OBLIQUITY OF LUNAR ORBIT         (I) ", o.I},
                             {"RT. ASC. OF INTERSECTION         (NU)", o.nu},
                             {"LONG. IN ORBIT OF INTERSECTION   (XI)", o.xi},
                             {"CONSTITUENT M1 ARGUMENT TERM     (QU)", o.qu},
                             {"CONSTITUENT L2 ARGUMENT TERM     (R) ", o.R},
                             {"LUNISOLAR   K1 ARGUMENT TERM     (NU')", o.nuPrime},
                             {"CONSTITUENT K2 ARGUMENT TERM     (NU'') ", o.nuDoublePrime},
                         });

  // The answer is typed on row 25 and leaves the cursor there, so the screen
  // that may be copied next has not moved.
  console.screen.MoveCursor(25, 10);
  // Row 25 lies below the rows that DumpScreenToPrinter copies, so the question and its answer
  // stay off the paper.
  out.Text("PRINT UPDATED ELEMENTS (Y/N) ?  ");
  if (IsYesAnswer(ReadLine(console, "", true))) DumpScreenToPrinter(console);
}

// The printer must stand at the start of a line: with 10 characters already on it, every row would
// break 10 cells early.
void DumpScreenToPrinter(Console& console) {
  // No line ends of our own: the printer ends each line after its 80th character.
  for (int row = 1; row <= ScrollingRows; ++row) {
    // Blank cells are sent too; leaving out the trailing ones would keep the line short of 80 and
    // run the next row on behind it.
    for (int column = 1; column <= ScreenColumns; ++column) {
      console.printer.PutChar(console.screen.CharAt(row, column));
    }
  }
  console.printer.LineEnd();
  console.printer.LineEnd();
  console.printer.FormFeed();
}

bool ShowConstituentFactors(const FactorTitle& title, const ConstituentTable& table,
                            Console& console) {
  console.screen.MoveCursor(10, 20);
  // Only a bare Y prints here; "YES" does not.
  const std::string answer = ReadLine(console, "PRINT CONSTITUENT FACTORS (Y/N) ? ");
  const bool print = answer == "Y" || answer == "y";

  DrawScreenHeading(console);
  WriteFactorTitle(console.out, title, table.z0);
  if (print) {
    console.printOut.Tab(20);
    PrintHeading(console);
    // FactorTitle holds views, so the converted name needs a variable of its own that lives until
    // the title is written. The change goes into a copy because the screen keeps the name as
    // given.
    const std::string printedName = PrinterText(title.stationName);
    FactorTitle printed = title;
    printed.stationName = printedName;
    WriteFactorTitle(console.printOut, printed, table.z0);
  }
  for (int k = 1; k <= ConstituentCount; ++k) {
    WriteFactorRow(console.out, table.Row(k));
    if (print) WriteFactorRow(console.printOut, table.Row(k));
  }
  WaitContinue(console, 27);
  // No form feed is sent here after the table; the result tells the caller whether the printer was
  // used.
  return print;
}

}  // namespace tide
