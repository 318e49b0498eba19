#include "products/highs_and_lows.hpp"

#include <optional>

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "engine/case_model.hpp"
#include "engine/tide_model.hpp"
#include "products/date_label.hpp"
#include "products/product_headings.hpp"
#include "products/product_steps.hpp"
#include "products/turning_point_print.hpp"

namespace tide {

namespace {

// Both devices get the headings; they differ only in the title's column and in
// the blanks of the current caption.
void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station, 20);
  if (current) {
    console.out.Text("FLOOD(+) AND EBB(-) IN KNOTS.");
    console.out.LineEnd();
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

ProductEnd RunHighsAndLows(const ProductCase& productCase, Console& console) {
  const StationData& station = productCase.station;
  const bool current = IsCurrentStation(station);

  const bool echo = AskPrintQuestion(console, station, "PRINT   HIGHS AND LOWS (Y/N) ?  ",
                                     "PRINT   FLOODS AND EBBS (Y/N) ?  ");
  EchoOutput out(console, echo);
  WriteHeadings(out, console, station);

  ShowQuitHint(console);
  console.screen.MoveCursor(current ? 12 : 10, 1);

  DayCursor cursor = ResetDayCursor(productCase.start);
  PrintDateLabel(out, cursor);

  // The case's hour 0 is the origin of its model's axis; the listing runs to
  // the first turning point at or after the case's last hour, and each point
  // is printed as soon as it is found, so that Q stops a long case at once.
  const CaseModel model(productCase.table, 0);
  CaseEventWalk walk(model, 0, productCase.span.hourCount,
                     CaseEventWalk::Listing{.slackWater = false, .closePairs = false});
  while (const std::optional<TideEvent> event = walk.Next()) {
    PrintTurningPoint(out, cursor, event->time, event->value);
    if (PollQuit(console, echo)) return ProductEnd::Quit;
  }

  FinishListing(console, echo);
  return ProductEnd::Finished;
}

}  // namespace tide
