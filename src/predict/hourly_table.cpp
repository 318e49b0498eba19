/*
 * Prints a table of predicted heights or currents, one value an hour, under a date label for each
 * day. The yes/no answer about printing is stored in the settings and decides whether output is
 * echoed to paper. Headings come first, then the screen cursor is placed, and the day loop
 * evaluates the prediction hour by hour while a day cursor supplies the dates.
 */
#include "predict/hourly_table.hpp"

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "console/number_format.hpp"
#include "predict/date_label.hpp"
#include "predict/kernel.hpp"
#include "predict/product_headings.hpp"

namespace tide {

namespace {

constexpr int HourHeaderColumn = 18;
// Two left of the hour header, so the units digit of "####.#" falls under that of "##".
constexpr int ValueColumn = 16;
constexpr int RowsPerDay = 4;
constexpr int ValuesPerRow = 6;

void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station);
  out.Text(current ? "HOURLY CURRENTS IN KNOTS." : "HOURLY HEIGHTS IN FEET.");
  out.LineEnd();
  out.LineEnd();
  WriteLocalTimeLine(out);
  if (current) {
    WriteAzimuthLine(out, station, "AZIMUTH AT FLOOD (+) =", " AT EBB (-) =");
    out.LineEnd();
  }
  out.LineEnd();
  out.Text("YEAR MO DA");
}

// Hours 0 to 23 in four rows of six; the first continues the "YEAR MO DA" line.
void WriteHourHeader(EchoOutput& out) {
  for (int r = 0; r < RowsPerDay; ++r) {
    out.Tab(HourHeaderColumn);
    for (int c = 0; c < ValuesPerRow; ++c) out.Picture("## HRS   ", ValuesPerRow * r + c);
  }
}

}  // namespace

void RunHourlyTable(Program& program, Console& console) {
  CaseSettings& settings = program.settings;
  const StationData& station = program.station;
  const bool current = IsCurrentStation(station);

  console.out.LineEnd();
  settings.printerEcho = AskYesNo(
      console, current ? "PRINT HOURLY CURRENTS (Y/N) ?  " : "PRINT HOURLY HEIGHTS (Y/N) ?  ");
  settings.quitRequested = false;
  EchoOutput out(console, settings.printerEcho);
  WriteHeadings(out, console, station);
  WriteHourHeader(out);

  ShowQuitHint(console);
  // Currents start two rows lower because their headings include the azimuth lines.
  console.screen.MoveCursor(current ? 15 : 13, 1);

  HoursSinceStart t = 0;
  DayCursor cursor = ResetDayCursor(settings.startYear, settings.startMonth,
                                    settings.startDayOfMonth, settings.startLeapYear);
  out.LineEnd();
  PrintDateLabel(out, cursor);

  const double hourCount = settings.hourCount;
  // Tested only between days, so whole days are printed: an hourCount of 30 gives 48 values.
  while (t < hourCount) {
    for (int r = 0; r < RowsPerDay; ++r) {
      out.Tab(ValueColumn);
      for (int c = 0; c < ValuesPerRow; ++c) {
        // Formatted once for both devices: the exact rounding is the costly part.
        out.Text(FormatPicture("####.#   ", EvaluatePrediction(program.table, station, t).height));
        t = t + 1;
        // Polled after each value; quitting skips both the form feed and the final wait.
        if (PollQuit(console, settings.printerEcho)) {
          settings.quitRequested = true;
          return;
        }
      }
    }
    out.LineEnd();
    AdvanceDay(cursor);
    PrintDateLabel(out, cursor);
  }

  if (settings.printerEcho) console.printer.FormFeed();
  WaitContinue(console, 27);
}

}  // namespace tide
