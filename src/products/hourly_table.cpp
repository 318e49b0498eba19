/*
 * Lists the value at each whole hour, a day at a time, on the screen and, if asked, on the
 * printer. The printer question comes first because the echo output is built from its answer and
 * carries the headings, labels and values. The hour count t and the date cursor advance
 * separately, and they agree because each pass of the outer loop writes exactly 24 values.
 */
#include "products/hourly_table.hpp"

#include "calendar/day_cursor.hpp"
#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "console/number_format.hpp"
#include "engine/kernel.hpp"
#include "products/date_label.hpp"
#include "products/product_headings.hpp"
#include "products/product_steps.hpp"

namespace tide {

namespace {

// Header and value fields are both 9 characters wide, so the two starts keep their offset across
// the row: the hour's last digit and the value's units digit both fall in column 19.
constexpr int HourHeaderColumn = 18;
constexpr int ValueColumn = 16;
// Rows times values must stay 24, since the cursor moves on one day per pass.
constexpr int RowsPerDay = 4;
constexpr int ValuesPerRow = 6;

void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station);
  WriteCaption(out, station, current ? "HOURLY CURRENTS IN KNOTS." : "HOURLY HEIGHTS IN FEET.");
  if (current) out.LineEnd();
  out.LineEnd();
  out.Text("YEAR MO DA");
}

// Hours 0 to 23 in four rows of six; the first continues the "YEAR MO DA" line.
void WriteHourHeader(EchoOutput& out) {
  for (int r = 0; r < RowsPerDay; ++r) {
    // Six fields from column 18 end at 71, so tabbing back to 18 starts the next row without a
    // line end.
    out.Tab(HourHeaderColumn);
    for (int c = 0; c < ValuesPerRow; ++c) out.Picture("## HRS   ", ValuesPerRow * r + c);
  }
}

}  // namespace

ProductEnd RunHourlyTable(const ProductCase& productCase, Console& console) {
  const StationData& station = productCase.station;
  const bool current = IsCurrentStation(station);

  console.out.LineEnd();
  const bool echo = AskPrintQuestion(console, station, "PRINT HOURLY HEIGHTS (Y/N) ?  ",
                                     "PRINT HOURLY CURRENTS (Y/N) ?  ");
  EchoOutput out(console, echo);
  WriteHeadings(out, console, station);
  WriteHourHeader(out);

  ShowQuitHint(console);
  console.screen.MoveCursor(current ? 15 : 13, 1);

  CaseHours t = 0;
  DayCursor cursor = ResetDayCursor(productCase.start);
  out.LineEnd();
  PrintDateLabel(out, cursor);

  const double hourCount = productCase.span.hourCount;
  // Tested once a day, so a day that is begun is filled: a count of 25 would give 48 values.
  while (t < hourCount) {
    for (int r = 0; r < RowsPerDay; ++r) {
      out.Tab(ValueColumn);
      for (int c = 0; c < ValuesPerRow; ++c) {
        // Formatted once for both devices: the exact rounding is the costly part.
        out.Text(FormatPicture("####.#   ", EvaluateValue(productCase.table, t)));
        t = t + 1;
        // Polled after each value, so Q stops the table in the middle of a row; this way out skips
        // FinishListing.
        if (PollQuit(console, echo)) return ProductEnd::Quit;
      }
    }
    out.LineEnd();
    AdvanceDay(cursor);
    PrintDateLabel(out, cursor);
  }

  FinishListing(console, echo);
  return ProductEnd::Finished;
}

}  // namespace tide
