/*
 * Holds the table from which the tool both dispatches its commands and explains them. An entry
 * joins a command's name, its argument synopsis, its help paragraph and the function that runs it,
 * so these stay together when a command is added or changed. Functions of the table's
 * three-argument shape are entered directly, while Import and Add, which take no error stream, go
 * in through small wrappers. The paragraphs are plain text: nothing ties the defaults and limits
 * they quote to the code that applies them.
 */
#include "station_tool/station_tool_commands.hpp"

#include <array>

#include "station_tool/add_command.hpp"
#include "station_tool/check_command.hpp"
#include "station_tool/find_command.hpp"
#include "station_tool/import_command.hpp"
#include "station_tool/list_command.hpp"

namespace tide {

namespace {

// Each command's paragraph of tidepred-station --help.
constexpr std::string_view ImportParagraph =
    "import TABLE  reads a published table of harmonic constants (comma or tab\n"
    "              separated; a header row naming the name, amplitude and phase\n"
    "              columns; other columns are ignored) and writes the 40-line\n"
    "              station data file. Options:\n"
    "  -o, --output FILE     the station file to write; it is replaced only when the\n"
    "                        whole import succeeds\n"
    "  --name TEXT           the station name (line 40); quoted in the file when it\n"
    "                        holds a comma\n"
    "  --phase local         the phases are lags kappa' on local standard time\n"
    "  --phase greenwich     the phases are lags G on Greenwich (UTC); needs\n"
    "  --utc-offset HOURS    the zone of local standard time, negative west of\n"
    "                        Greenwich (-5 for US Eastern, -8 for Pacific)\n"
    "  --units feet|metres   the amplitudes' unit, required for a height station;\n"
    "                        metres are converted to feet. Leave it out for\n"
    "                        currents, which stay in knots\n"
    "  --z0 VALUE            mean level above chart datum in feet (knots for a\n"
    "                        current), written as given; default 0\n"
    "  --kind 0|1|2          0 heights (default), 1 currents, 2 square-root currents\n"
    "  --flood DEG --ebb DEG directions of flood and ebb, required for kinds 1 and 2\n"
    "              Names are matched without regard to case or parentheses, with\n"
    "              the usual aliases (RHO, LAM2, LAMBDA2, LDA2, MK3, 2MK3, MN4, MS4,\n"
    "              2N2, 2Q1, 2SM2, OO1, NU2, MU2). Constituents missing from the\n"
    "              table are written with amplitude 0 and listed; names tidepred\n"
    "              does not use are listed and ignored. Each epoch is written as\n"
    "              -kappa' reduced to 0..360, with kappa' = G + speed x offset\n"
    "              for a Greenwich phase G (speed in degrees per hour).\n";

// Describes the two severities of station_check.cpp, so a finding moved from warning to error
// there changes what this text promises. CheckReport keeps the two apart, through HasErrors and
// Warnings, which lets a strict run treat warnings as faults without changing the findings
// themselves.
constexpr std::string_view CheckParagraph =
    "check FILE... reads each file as tidepred does and reports, by line, what\n"
    "              would make tidepred refuse it or stop (errors) and what is\n"
    "              legal but suspicious (warnings). With --strict, warnings count\n"
    "              as faults too.\n";

// The 64 is ListFileNameColumn of station_listing.hpp written out as digits, so a change of the
// constant must be repeated here. A name too long for the padding still gets one blank, and its
// file name then stands farther right.
constexpr std::string_view ListParagraph =
    "list DIR      writes DIR/STALIST.T&C for the station files in DIR: the\n"
    "              station name padded to column 64, then the file name, sorted\n"
    "              by name. Files tidepred would not load are left out and named.\n";

// Adjacent string literals are joined with nothing between them, so each line needs its own \n;
// without one, two lines of the help would run together. The default of 20 rows and the width of
// 80 columns are typed in by hand and must be kept equal to what the command does.
constexpr std::string_view FindParagraph =
    "find [TEXT...] lists the catalogue's stations whose name, locality, region,\n"
    "              country or id contain every word (without regard to case or\n"
    "              accents), best matches first (exact names, then names that\n"
    "              begin with the words, whole words, parts; tide before current\n"
    "              unless a word is current; the agency before TICON): id, kind,\n"
    "              name, place, country, cut to 80 columns on a terminal. No\n"
    "              words: every station (the search of tidepred stations).\n"
    "              Options:\n"
    "  --near LAT,LON        nearest first from this position, with the distance\n"
    "                        in km: 48.38,-4.49, 48.38 -4.49 or 48.38N 4.49W;\n"
    "                        alone or with words\n"
    "  --kind tide|current   only stations of that kind\n"
    "  --limit N             at most N rows (default 20, 0 for all); how many\n"
    "                        more matched is said on standard error\n"
    "  --wide                whole values, with latitude and longitude (as\n"
    "                        written when the output is no terminal)\n"
    "              No match: exit status 1.\n";

// The naming described here is that of station_file_name.hpp: the preferred name first, then the
// numbers 2 to 99 before the extension. If BOSTON.TXT holds another station, BOSTON2.TXT is tried
// next; if it holds the same station, it is replaced. Changes to those rules, or to the conversion
// shared with import, need this text changed too.
constexpr std::string_view AddParagraph =
    "add STATION...  writes the data file of each catalogue station, named by its\n"
    "              id or by words as tidepred's commands take them (Boston,\n"
    "              \"boston light\"; several equally good are refused), converted\n"
    "              as import\n"
    "              does (metres to feet, Greenwich phases to local standard time,\n"
    "              Z0), and adds or replaces its line in the folder's\n"
    "              STALIST.T&C, keeping every other line. The file name is short\n"
    "              for typing (BOSTON.TXT); one holding another station is not\n"
    "              overwritten, a number is put in the name instead. Adding the\n"
    "              same id again replaces its file. The name (at most 63\n"
    "              characters: a TICON id shortened to its site number, then the\n"
    "              name's last words left out) is the same in both. Options:\n"
    "  --dir DIR             the folder to write into (default: the current one)\n"
    "  --utc-offset HOURS    the time of the predictions instead of the zone's\n"
    "                        standard time (0 for UTC)\n";

// Fits Import to the signature the table stores. The error stream has no name because it is not
// used, and the result of Import is passed on as the exit status.
int RunImport(Arguments& arguments, std::ostream& out, std::ostream&) {
  return Import(arguments, out);
}

// Does for Add what RunImport does for Import. Giving Add an error stream of its own would make
// this wrapper needless, as it is for Check, List and Find.
int RunAdd(Arguments& arguments, std::ostream& out, std::ostream&) {
  return Add(arguments, out);
}

}  // namespace

// The span refers to a static array, built at the first call and alive until the program ends, so
// callers may keep pointers to its entries, as RunStationTool does after its lookup. The size is
// part of the array's type: a sixth entry does not compile until the 5 is raised, while a number
// too large would leave an empty entry at the end.
std::span<const StationToolCommand> StationToolCommands() {
  // A new command adds its entry here; dispatch and --help follow.
  static const std::array<StationToolCommand, 5> commands{{
      {"import", "TABLE -o FILE --name TEXT --phase REF [options]", ImportParagraph, {}, RunImport},
      {"check", "[--strict] FILE...", CheckParagraph, {}, Check},
      {"list", "DIR", ListParagraph, {}, List},
      {"find",
       "[TEXT...] [--near LAT,LON] [--kind KIND] [--limit N]\n                             "
       "[--wide]",
       FindParagraph,
       {},
       Find},
      {"add", "STATION... [--dir DIR] [--utc-offset HOURS]", AddParagraph, {}, RunAdd},
  }};
  // Converts the array to a read-only view; no entry is copied.
  return commands;
}

}  // namespace tide
