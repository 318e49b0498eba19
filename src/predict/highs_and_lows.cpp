/*
 * Lists the turning points of the predicted curve in time order, from the start of the case.
 * RunHighsAndLows writes the headings and the first date label, then walks from one point to the
 * next with FindTurningPoint, printing each as it is found. The day cursor is carried through the
 * printing, and the time and reference rate of one point start the search for the next.
 */
#include "predict/highs_and_lows.hpp"

#include <optional>

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "predict/date_label.hpp"
#include "predict/kernel.hpp"
#include "predict/product_headings.hpp"
#include "predict/turning_point.hpp"
#include "predict/turning_point_print.hpp"

namespace tide {

namespace {

// The walk gives up a day after the case when the rate no longer changes sign.
constexpr double WalkOverrun = 24;

// Both devices get the headings; they differ only in the title's column and in
// the blanks of the current caption.
void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station, 20);
  if (current) {
    console.out.Text("FLOOD(+) AND EBB(-) IN KNOTS.");
    console.out.LineEnd();
    // Writing to printOut goes round the echo switch, so it has to be tested here.
    if (out.Echo()) {
      console.printOut.Text("FLOOD (+) AND EBB (-) IN KNOTS.");
      console.printOut.LineEnd();
    }
  } else {
    out.Text("HIGHS AND LOWS IN FEET.");
    out.LineEnd();
  }
  out.LineEnd();
  WriteLocalTimeLine(out);
  if (current) {
    WriteAzimuthLine(out, station, "AZIMUTH AT FLOOD =", " AT EBB =");
    out.LineEnd();
    out.Text("YEAR MO DA     TIME    CUR     TIME    CUR     TIME    CUR     TIME    CUR");
  } else {
    out.Text("YEAR MO DA     TIME    HT      TIME    HT      TIME    HT      TIME    HT");
  }
  out.LineEnd();
}

}  // namespace

void RunHighsAndLows(Program& program, Console& console) {
  CaseSettings& settings = program.settings;
  const StationData& station = program.station;
  const bool current = IsCurrentStation(station);

  settings.printerEcho = AskYesNo(
      console, current ? "PRINT   FLOODS AND EBBS (Y/N) ?  " : "PRINT   HIGHS AND LOWS (Y/N) ?  ");
  settings.quitRequested = false;
  EchoOutput out(console, settings.printerEcho);
  WriteHeadings(out, console, station);

  ShowQuitHint(console);
  // Currents start two rows lower because their headings have the azimuth line and one more line
  // end.
  console.screen.MoveCursor(current ? 12 : 10, 1);

  DayCursor cursor = ResetDayCursor(settings.startYear, settings.startMonth,
                                    settings.startDayOfMonth, settings.startLeapYear);
  PrintDateLabel(out, cursor);

  // Holds program by reference, so it must not be kept beyond this call.
  const Curve curve = [&program](HoursSinceStart t) {
    return EvaluatePrediction(program.table, program.station, t);
  };
  const double hourCount = settings.hourCount;
  HoursSinceStart t = 0;
  double reference = curve(t).rate;
  // The test comes before the search, so the last point found may lie past the end of the case and
  // is still handed to the printing.
  while (t < hourCount) {
    const std::optional<CurvePoint> point =
        FindTurningPoint(curve, t, reference, hourCount + WalkOverrun);
    if (!point) break;
    t = point->time;
    // At a turning point the rate is practically zero and its sign tells nothing. Acceleration
    // times a short interval estimates the rate just beyond it: at a high the acceleration is
    // negative, so the search goes on from a falling curve.
    reference = point->prediction.acceleration * ReferenceInterval;
    PrintTurningPoint(out, cursor, point->time, point->prediction.height);
    if (PollQuit(console, settings.printerEcho)) {
      settings.quitRequested = true;
      return;
    }
  }

  // Reached when the case is through or no further point was found; a quit has already returned
  // above.
  if (settings.printerEcho) console.printer.FormFeed();
  WaitContinue(console, 27);
}

}  // namespace tide
