#include "dialog/run_case.hpp"

#include <optional>
#include <string>

#include "calendar/parse_date.hpp"
#include "catalogue/station_choice.hpp"
#include "console/dialog.hpp"
#include "console/front_end.hpp"
#include "core/failure.hpp"
#include "dialog/case_setup.hpp"
#include "dialog/product_questions.hpp"
#include "dialog/report_failure.hpp"
#include "engine/case_span.hpp"
#include "station/file_bytes.hpp"
#include "station/station_list.hpp"
#include "station/station_loader.hpp"
#include "station_service/catalogue_station_file.hpp"

namespace tide {

namespace {

void ShowStationScreen(const Program& program, Console& console) {
  OutputChannel& out = console.out;
  DrawScreenHeading(console);
  // What scrolls back from here on is this case's.
  if (console.frontEnd != nullptr) console.frontEnd->BeginCase();
  out.LineEnd();
  out.Text("TIDAL CONSTANTS HAVE BEEN STORED FOR THE FOLLOWING CASES:");
  out.LineEnd();
  out.LineEnd();
  out.Text("STATION");
  out.Tab(64);
  out.Text("DATA FILE NAME");
  out.LineEnd();
  out.LineEnd();
  try {
    for (const std::string& row : ReadStationList(program.folders)) {
      out.Text(row);
      out.LineEnd();
    }
    out.LineEnd();
  } catch (const Failure& failure) {
    if (!DialogContinuesAfter(failure)) throw;
    ReportFailure(console, failure);
  }
}

// The station of the name typed: its file, or for a catalogue id that is no
// file the station file that tidepred-station add would write for it. The
// catalogue is asked only when no file opens, before the loader's failure
// for a missing file: the first exception a process throws costs it the
// unwinder's tables, more than the look-up itself.
LoadOutcome LoadTypedStation(Program& program) {
  const std::string& typed = program.settings.dataFileName;
  const std::string path = LocateStationFile(typed, program.folders);
  if (IsIdShaped(typed) && !ReadFileBytes(path)) {
    if (const std::optional<std::string> bytes = CatalogueStationFile(typed, program.folders)) {
      return LoadStationBytes(*bytes, program.station);
    }
  }
  return LoadStationData(path, program.station);
}

// Asks for the data file name until a file opens. Returns false when the file
// was refused (its message is shown): the case then starts again.
bool AskDataFile(Program& program, Console& console) {
  for (;;) {
    program.settings.dataFileName = ReadLine(console, "DATA FILE NAME = ");
    try {
      const LoadOutcome outcome = LoadTypedStation(program);
      if (!outcome.refused) return true;
      console.out.Text(outcome.message);
      console.out.LineEnd();
      return false;
    } catch (const Failure& failure) {
      if (!DialogContinuesAfter(failure)) throw;
      ReportFailure(console, failure);
    }
  }
}

void AskDates(CaseSettings& settings, Console& console) {
  OutputChannel& out = console.out;
  out.Blanks(70);  // erases a "FILE NOT FOUND - RETYPE" left on this row
  out.LineEnd();

  settings.startDateText = ReadLine(console, "STARTING DATE (YYYY/MM/DD) = ");
  settings.start = ParseDate(settings.startDateText);

  out.LineEnd();
  settings.endDateText = ReadLine(console, "ENDING   DATE (YYYY/MM/DD) = ");
  settings.span = MakeCaseSpan(settings.start.dayNumber, ParseDate(settings.endDateText).dayNumber);
}

}  // namespace

bool RunCase(Program& program, Console& console) {
  for (;;) {
    ShowStationScreen(program, console);
    if (AskDataFile(program, console)) break;
    WaitKey(console);  // after the refusal message; then the station screen again
  }

  CaseSettings& settings = program.settings;
  AskDates(settings, console);

  console.out.LineEnd();
  settings.showFactors = AskYesNo(console, "DISPLAY ASTRONOMICAL FACTORS (Y/N) ? ");

  RunCaseSetup(program, console);
  // Ends the page of the printed factor table.
  if (settings.showFactors && settings.printFactors) console.printer.FormFeed();

  AskProductQuestions(CaseForProducts(program), console);

  console.screen.MoveCursor(25, 25);
  return AskYesNo(console, "DO ANOTHER CASE (Y/N) ? ");
}

}  // namespace tide
