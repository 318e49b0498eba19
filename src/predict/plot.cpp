#include "predict/plot.hpp"

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "predict/kernel.hpp"
#include "predict/plot_rows.hpp"
#include "predict/plot_scale.hpp"
#include "predict/product_headings.hpp"

namespace tide {

namespace {

constexpr int HeaderRow = 5;

// The lines above the label row; on paper the title line replaces the screen
// heading and there is no quit hint.
void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station);
  ShowQuitHint(console);
  console.screen.MoveCursor(HeaderRow, 1);
  out.Text(current ? "CURRENTS IN KNOTS." : "HEIGHTS IN FEET.");
  out.LineEnd();
  out.LineEnd();
  WriteLocalTimeLine(out);
  if (current) {
    WriteAzimuthLine(out, station, "AZIMUTH AT FLOOD (+) =", " AT EBB (-) =");
    out.LineEnd();
  }
}

// The rows write no line end: an 80-character row ends its own line, and a row
// after the 79-character tick row does not fit behind it and starts a new one.
void WriteRow(EchoOutput& out, const PlotRow& row) {
  out.Text(row);
}

}  // namespace

void RunPlot(Program& program, Console& console) {
  CaseSettings& settings = program.settings;
  const StationData& station = program.station;
  const bool current = IsCurrentStation(station);

  console.out.LineEnd();
  settings.printerEcho = AskYesNo(
      console, current ? "PRINT PLOT OF CURRENTS (Y/N) ?  " : "PRINT PLOT OF HEIGHTS (Y/N) ?  ");
  settings.quitRequested = false;
  if (settings.printerEcho) {
    console.printer.RawSequence(SelectGraphicsTable);
    console.printer.RawSequence(CancelSkipOverPerforation);
  }

  console.out.LineEnd();
  const double plotInterval = ReadNumber(console, "TIME INTERVAL IN HOURS (HH.HH) = ");

  EchoOutput out(console, settings.printerEcho);
  WriteHeadings(out, console, station);

  const PlotScale scale = ComputePlotScale(station.z0, program.table.amplitudeSum);
  out.Text(LabelRow(scale, settings.startYear));
  // The 80 characters have already ended the printed line, so paper gets an
  // empty line here that the screen does not.
  if (out.Echo()) console.printOut.LineEnd();
  WriteRow(out, TopFrameRow(scale, settings.startMonth, settings.startDayOfMonth));

  const PlotRow plainRow = PlainRow(scale);
  const PlotRow tickRow = TickRow(scale);

  HoursSinceStart t = 1.5 * plotInterval;
  DayCursor cursor = ResetDayCursor(settings.startYear, settings.startMonth,
                                    settings.startDayOfMonth, settings.startLeapYear);
  const double hourCount = settings.hourCount;
  while (hourCount > t) {
    const double middle = t + 0.5 * plotInterval;
    PlotRow row = IsTickRow(middle, plotInterval) ? tickRow : plainRow;
    if (IsDateRow(middle, plotInterval)) {
      AdvanceDay(cursor);
      PutDateLabel(row, cursor.month, cursor.day);
    }
    const int a = PlotColumn(scale, EvaluatePrediction(program.table, station, t).height);
    t = t + plotInterval;
    const int b = PlotColumn(scale, EvaluatePrediction(program.table, station, t).height);
    PutPoints(row, a, b);
    WriteRow(out, row);
    t = t + plotInterval;
    if (PollQuit(console, settings.printerEcho)) {
      settings.quitRequested = true;
      return;
    }
  }

  WriteRow(out, BottomFrameRow(scale));
  WaitContinue(console, 27);
  if (settings.printerEcho) console.printer.FormFeed();
}

}  // namespace tide
