/*
 * Answers typed dates and times with the predicted value, its rate and its acceleration, one line
 * each, until the user quits. Each entry passes the quit test, is split into day, hour and
 * minutes, is checked against the case and only then evaluated. On the screen the values join the
 * line just typed, while paper gets the prompt and entry written out again. A refused date is
 * reported on the screen only. The loop has no end of its own, so the result is Quit on both ways
 * out.
 */
#include "products/given_times.hpp"

#include <string>

#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "engine/kernel.hpp"
#include "products/given_time_entry.hpp"
#include "products/product_headings.hpp"
#include "products/product_steps.hpp"

namespace tide {

namespace {

// The prompt is 12 characters long, so the entry begins here; a full YYYY/MM/DD/HH:MM.MM takes
// columns 13 to 31 and leaves the height column free.
constexpr int EntryColumn = 13;
constexpr int HeightColumn = 36;
constexpr int RateColumn = 44;
constexpr int AccelerationColumn = 54;
// "RATE" and "ACCEL." stand two columns into their seven-character fields.
constexpr int RateHeadingColumn = RateColumn + 2;
constexpr int AccelerationHeadingColumn = AccelerationColumn + 2;
constexpr std::string_view Prompt = "DATE/TIME = ";

void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  WriteValuesPageTop(out, console, station);
  out.LineEnd();
  out.Tab(EntryColumn);
  out.Text("YYYY/MM/DD/HH:MM.MM");
  out.Tab(HeightColumn);
  out.Text("HT/CUR");
  out.Tab(RateHeadingColumn);
  out.Text("RATE");
  out.Tab(AccelerationHeadingColumn);
  out.Text("ACCEL.");
  out.LineEnd();
  out.LineEnd();
}

// The values follow the entry on its own line; a tab to column 36 moves them
// to the next line, at the same columns, when the entry reaches beyond 35.
void WriteValues(OutputChannel& out, std::string_view heightPicture, const Prediction& p) {
  out.Tab(HeightColumn);
  out.Picture(heightPicture, p.value);
  out.Tab(RateColumn);
  out.Picture("###.###", p.rate);
  out.Tab(AccelerationColumn);
  out.Picture("###.###", p.acceleration);
  out.LineEnd();
}

// Called only for an accepted entry, so paper holds no refused dates. The tab lands where the 12
// characters of the prompt have already led.
void PrintResult(Console& console, std::string_view entry, const Prediction& p) {
  console.printOut.Text(Prompt);
  console.printOut.Tab(EntryColumn);
  console.printOut.Text(entry);
  // One decimal of height on paper, two on the screen.
  WriteValues(console.printOut, "###.#", p);
}

// The first character alone decides: "quit" ends the product, " Q" with a leading blank does not.
// The test for empty comes first because front() of an empty view is undefined; an empty entry
// goes on to be read as a date.
bool IsQuitEntry(std::string_view entry) {
  return !entry.empty() && (entry.front() == 'Q' || entry.front() == 'q');
}

}  // namespace

ProductEnd RunGivenTimes(const ProductCase& productCase, Console& console) {
  const StationData& station = productCase.station;
  const CaseSpan& span = productCase.span;

  console.out.LineEnd();
  const bool echo =
      AskPrintQuestion(console, station, "PRINT HEIGHTS (Y/N) ?  ", "PRINT CURRENTS (Y/N) ?  ");
  EchoOutput out(console, echo);
  WriteHeadings(out, console, station);

  for (;;) {
    const std::string entry = ReadLine(console, Prompt, true);
    if (IsQuitEntry(entry)) {
      if (echo) console.printer.FormFeed();
      return ProductEnd::Quit;
    }

    const GivenTimeEntry given = ReadGivenTimeEntry(entry);
    // Only the day is tested; the hour and minutes take no part. The test stands before the
    // evaluation so that a day outside the case is never handed to the kernel from here.
    if (!IsWithinCase(given.day, span.startDay, span.stopDay)) {
      console.out.LineEnd();
      console.out.Text("DATE NOT WITHIN START/END INTERVAL");
      console.out.LineEnd();
      continue;
    }

    const Prediction p =
        EvaluatePrediction(productCase.table, GivenTimeSinceStart(given, span.startDay));
    WriteValues(console.out, "###.##", p);
    if (echo) PrintResult(console, entry, p);

    if (PollQuit(console, echo)) return ProductEnd::Quit;
  }
}

}  // namespace tide
