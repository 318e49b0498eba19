/*
 * Runs the dialog that predicts the height or current at times typed in one by one. RunGivenTimes
 * asks about printing, writes the headings, and then loops: read an entry, check its day against
 * the case, evaluate, show the values, and print them if wanted. The loop ends only by a quit,
 * which is left in settings.quitRequested for the caller.
 */
#include "predict/given_times.hpp"

#include <string>

#include "console/dialog.hpp"
#include "console/echo_output.hpp"
#include "predict/given_time_entry.hpp"
#include "predict/kernel.hpp"
#include "predict/product_headings.hpp"

namespace tide {

namespace {

constexpr int HeaderRow = 5;
// The prompt is 12 characters long, so the entry starts in column 13; a changed prompt has to move
// this column too.
constexpr int EntryColumn = 13;
constexpr int HeightColumn = 36;
constexpr int RateColumn = 44;
constexpr int AccelerationColumn = 54;
// "RATE" and "ACCEL." stand two columns into their seven-character fields.
constexpr int RateHeadingColumn = RateColumn + 2;
constexpr int AccelerationHeadingColumn = AccelerationColumn + 2;
constexpr std::string_view Prompt = "DATE/TIME = ";

void WriteHeadings(EchoOutput& out, Console& console, const StationData& station) {
  const bool current = IsCurrentStation(station);
  WriteStationTitle(out, console, station);
  ShowQuitHint(console);
  // The row is set on the screen alone; the lines from here on go through out to both devices when
  // echo is on.
  console.screen.MoveCursor(HeaderRow, 1);
  out.Text(current ? "CURRENTS IN KNOTS." : "HEIGHTS IN FEET.");
  out.LineEnd();
  out.LineEnd();
  WriteLocalTimeLine(out);
  if (current) {
    WriteAzimuthLine(out, station, "AZIMUTH AT FLOOD (+) =", " AT EBB (-) =");
  }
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
  out.Picture(heightPicture, p.height);
  out.Tab(RateColumn);
  out.Picture("###.###", p.rate);
  out.Tab(AccelerationColumn);
  out.Picture("###.###", p.acceleration);
  out.LineEnd();
}

// The printed line is built from its start, prompt and entry included, so that the values land in
// the same columns as on the screen.
void PrintResult(Console& console, std::string_view entry, const Prediction& p) {
  console.printOut.Text(Prompt);
  console.printOut.Tab(EntryColumn);
  console.printOut.Text(entry);
  // One decimal of height on paper, two on the screen.
  WriteValues(console.printOut, "###.#", p);
}

// Only the first character counts, so "QUIT" and "q" both end the dialog. An empty entry is no
// quit and goes on to be read as a time.
bool IsQuitEntry(std::string_view entry) {
  return !entry.empty() && (entry.front() == 'Q' || entry.front() == 'q');
}

}  // namespace

void RunGivenTimes(Program& program, Console& console) {
  CaseSettings& settings = program.settings;
  const StationData& station = program.station;

  console.out.LineEnd();
  settings.printerEcho = AskYesNo(
      console, IsCurrentStation(station) ? "PRINT CURRENTS (Y/N) ?  " : "PRINT HEIGHTS (Y/N) ?  ");
  // Cleared before the headings so that a quit from an earlier run does not linger.
  settings.quitRequested = false;
  EchoOutput out(console, settings.printerEcho);
  WriteHeadings(out, console, station);

  for (;;) {
    const std::string entry = ReadLine(console, Prompt, true);
    if (IsQuitEntry(entry)) {
      settings.quitRequested = true;
      // The page is ejected only if something was printed on it.
      if (settings.printerEcho) console.printer.FormFeed();
      return;
    }
    settings.quitRequested = false;

    const GivenTimeEntry given = ReadGivenTimeEntry(entry);
    // Tested before evaluating, so a refused entry yields no values and no printed line; the loop
    // simply asks again.
    if (!IsWithinCase(given.day, settings.startDay, settings.stopDay)) {
      console.out.LineEnd();
      console.out.Text("DATE NOT WITHIN START/END INTERVAL");
      console.out.LineEnd();
      continue;
    }

    const Prediction p =
        EvaluatePrediction(program.table, station, GivenTimeSinceStart(given, settings.startDay));
    // Written to the screen directly and not through out, because the paper gets another height
    // format and needs the entry repeated.
    WriteValues(console.out, "###.##", p);
    if (settings.printerEcho) PrintResult(console, entry, p);

    if (PollQuit(console, settings.printerEcho)) {
      settings.quitRequested = true;
      return;
    }
  }
}

}  // namespace tide
