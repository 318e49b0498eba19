#include "products/plot.hpp"

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "engine/kernel.hpp"
#include "products/plot_rows.hpp"
#include "products/plot_scale.hpp"
#include "products/product_headings.hpp"
#include "products/product_steps.hpp"

namespace tide {

namespace {

// The lines above the label row; on paper the title line replaces the screen
// heading and there is no quit hint.
void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  WriteValuesPageTop(out, console, station);
  if (IsCurrentStation(station)) out.LineEnd();
}

// The rows write no line end: an 80-character row ends its own line, and a row
// after the 79-character tick row does not fit behind it and starts a new one.
void WriteRow(EchoOutput& out, const PlotRow& row) {
  out.Text(row);
}

}  // namespace

ProductEnd RunPlot(const ProductCase& productCase, Console& console) {
  const StationData& station = productCase.station;
  const ConstituentTable& table = productCase.table;
  const ParsedDate& start = productCase.start;

  console.out.LineEnd();
  const bool echo = AskPrintQuestion(console, station, "PRINT PLOT OF HEIGHTS (Y/N) ?  ",
                                     "PRINT PLOT OF CURRENTS (Y/N) ?  ");
  if (echo) {
    console.printer.RawSequence(SelectGraphicsTable);
    console.printer.RawSequence(CancelSkipOverPerforation);
  }

  console.out.LineEnd();
  // An interval of 0 or below would never reach the end of the case: the plot
  // (and a printer file) would grow until Q, which script mode cannot type.
  const double plotInterval = ReadPositiveNumber(console, "TIME INTERVAL IN HOURS (HH.HH) = ");

  EchoOutput out(console, echo);
  WriteHeadings(out, console, station);

  const PlotScale scale = ComputePlotScale(table.z0, table.amplitudeSum);
  out.Text(LabelRow(scale, start.year));
  // The 80 characters have already ended the printed line, so paper gets an
  // empty line here that the screen does not.
  if (out.Echo()) console.printOut.LineEnd();
  WriteRow(out, TopFrameRow(scale, start.month, start.day));

  const PlotRow plainRow = PlainRow(scale);
  const PlotRow tickRow = TickRow(scale);

  CaseHours t = 1.5 * plotInterval;
  DayCursor cursor = ResetDayCursor(start);
  const double hourCount = productCase.span.hourCount;
  while (hourCount > t) {
    const double middle = t + 0.5 * plotInterval;
    PlotRow row = IsTickRow(middle, plotInterval) ? tickRow : plainRow;
    if (IsDateRow(middle, plotInterval)) {
      AdvanceDay(cursor);
      PutDateLabel(row, cursor.month, cursor.day);
    }
    const int a = PlotColumn(scale, EvaluateValue(table, t));
    t = t + plotInterval;
    const int b = PlotColumn(scale, EvaluateValue(table, t));
    PutPoints(row, a, b);
    WriteRow(out, row);
    t = t + plotInterval;
    if (PollQuit(console, echo)) return ProductEnd::Quit;
  }

  WriteRow(out, BottomFrameRow(scale));
  WaitContinue(console, 27);
  if (echo) console.printer.FormFeed();
  return ProductEnd::Finished;
}

}  // namespace tide
