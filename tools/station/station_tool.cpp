/*
 * Turns a command line into one of three jobs: importing a table of constants into a station file,
 * checking station files, or listing a folder. RunStationTool picks the command and hands the
 * remaining words to Import, Check or List through an Arguments cursor. Each of these reads its
 * whole command line before it touches a file. Failures travel as exceptions to RunStationTool,
 * which alone turns them into a message and an exit status: UsageError for a wrong command line,
 * ToolError for a file or job that failed.
 */
#include "station_tool.hpp"

#include <cmath>
#include <optional>
#include <string_view>

#include "astro/constituent_arguments.hpp"
#include "atomic_write.hpp"
#include "constants_table.hpp"
#include "core/program_version.hpp"
#include "station/item_reader.hpp"
#include "station/station_list.hpp"
#include "station_check.hpp"
#include "station_import.hpp"
#include "station_listing.hpp"
#include "tool_error.hpp"

namespace tide {

namespace {

// Printed only on request; a usage error just points to it. The option rows of ImportOptionTable
// are described here by hand, so a change there needs one here.
constexpr std::string_view Usage =
    "Usage: tidepred-station import TABLE -o FILE --name TEXT --phase REF [options]\n"
    "       tidepred-station check [--strict] FILE...\n"
    "       tidepred-station list DIR\n"
    "       tidepred-station --help | --version\n"
    "\n"
    "Makes, checks and lists the station data files that tidepred reads.\n"
    "\n"
    "import TABLE  reads a published table of harmonic constants (comma or tab\n"
    "              separated; a header row naming the name, amplitude and phase\n"
    "              columns; other columns are ignored) and writes the 40-line\n"
    "              station data file. Options:\n"
    "  -o FILE               the station file to write; it is replaced only when the\n"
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
    "              for a Greenwich phase G (speed in degrees per hour).\n"
    "check FILE... reads each file as tidepred does and reports, by line, what\n"
    "              would make tidepred refuse it or stop (errors) and what is\n"
    "              legal but suspicious (warnings). With --strict, warnings count\n"
    "              as faults too.\n"
    "list DIR      writes DIR/STALIST.T&C for the station files in DIR: the\n"
    "              station name padded to column 64, then the file name, sorted\n"
    "              by name. Files tidepred would not load are left out and named.\n"
    "\n"
    "Exit status: 0 success (check: every file good), 1 a file bad or a command\n"
    "failed, 2 a usage error.\n";

// Kept apart from ToolError because it leads to another exit status and to a message with the
// program's name and a pointer to the help.
struct UsageError {
  std::string message;
};

// The arguments of one command, option by option.
class Arguments {
 public:
  // Holds a reference to the caller's vector, which must outlive this object. Starting at 1 skips
  // the command word.
  Arguments(const std::vector<std::string>& all, std::size_t first) : all_(all), next_(first) {}

  bool Done() const { return next_ >= all_.size(); }
  // Does not check the end: callers ask Done() first.
  const std::string& Next() { return all_[next_++]; }
  // The value of the option just taken, as the next word or after "=".
  std::string Value(const std::string& option, const std::optional<std::string>& attached) {
    // An attached value counts even when empty, so "--name=" gives an empty name and does not
    // swallow the next word.
    if (attached) return *attached;
    if (Done()) throw UsageError{option + " needs a value"};
    return Next();
  }

 private:
  const std::vector<std::string>& all_;
  std::size_t next_;
};

// Empty text, as from "--z0=", is refused here whatever ParseNumber makes of it. The option's name
// is passed in only for the message.
double NumberValue(const std::string& option, const std::string& text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || text.empty()) throw UsageError{option + ": \"" + text + "\" is not a number"};
  return *value;
}

// What an import is asked to do, as its options give it.
struct ImportRequest {
  // An empty table or output means that it was not given; ReadImportRequest lets neither through.
  std::string table;
  std::string output;
  ImportOptions options;
};

AmplitudeUnits UnitsValue(const std::string& units) {
  if (units == "feet" || units == "ft") return AmplitudeUnits::Feet;
  if (units == "metres" || units == "meters" || units == "m") return AmplitudeUnits::Metres;
  if (units == "knots") return AmplitudeUnits::Knots;
  throw UsageError{"--units is feet or metres, not \"" + units + "\""};
}

PhaseReference PhaseValue(const std::string& phase) {
  if (phase == "local") return PhaseReference::Local;
  if (phase == "greenwich" || phase == "utc" || phase == "gmt") return PhaseReference::Greenwich;
  throw UsageError{"--phase is local or greenwich, not \"" + phase + "\""};
}

int KindValue(const std::string& kind) {
  // Only these three one-character texts pass, so the subtraction below gives exactly 0, 1 or 2;
  // "01" is refused.
  if (kind != "0" && kind != "1" && kind != "2") throw UsageError{"--kind is 0, 1 or 2"};
  return kind[0] - '0';
}

// One option of import and the function that stores its value in the request. The option's name is
// passed along as typed, so that a refusal can quote it.
struct ImportOption {
  std::string_view name;
  void (*take)(ImportRequest&, const std::string& option, const std::string& value);
};

// Every option here takes a value; a plain flag would need another path in ReadImportRequest. The
// lambdas capture nothing, which is what lets them convert to the function pointers of the table.
constexpr ImportOption ImportOptionTable[] = {
    {"-o", [](ImportRequest& r, const std::string&, const std::string& v) { r.output = v; }},
    {"--output", [](ImportRequest& r, const std::string&, const std::string& v) { r.output = v; }},
    {"--name",
     [](ImportRequest& r, const std::string&, const std::string& v) { r.options.name = v; }},
    {"--units", [](ImportRequest& r, const std::string&,
                   const std::string& v) { r.options.units = UnitsValue(v); }},
    {"--phase", [](ImportRequest& r, const std::string&,
                   const std::string& v) { r.options.phase = PhaseValue(v); }},
    {"--utc-offset", [](ImportRequest& r, const std::string& o,
                        const std::string& v) { r.options.utcOffset = NumberValue(o, v); }},
    {"--z0", [](ImportRequest& r, const std::string& o,
                const std::string& v) { r.options.z0 = NumberValue(o, v); }},
    {"--kind", [](ImportRequest& r, const std::string&,
                  const std::string& v) { r.options.kind = KindValue(v); }},
    {"--flood", [](ImportRequest& r, const std::string& o,
                   const std::string& v) { r.options.flood = NumberValue(o, v); }},
    {"--ebb", [](ImportRequest& r, const std::string& o,
                 const std::string& v) { r.options.ebb = NumberValue(o, v); }},
};

// Matches the full name only, so a shortened "--flo" is unknown. The pointer leads into the
// constant table and stays valid; null means no such option.
const ImportOption* FindImportOption(const std::string& name) {
  for (const ImportOption& option : ImportOptionTable) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Options and the table may come in any order. An option given twice keeps its last value, while a
// second table is refused. Whether the options fit together is left to CheckImportOptions.
ImportRequest ReadImportRequest(Arguments& arguments) {
  ImportRequest request;
  while (!arguments.Done()) {
    std::string word = arguments.Next();
    // "--name=TEXT" as well as "--name TEXT".
    std::optional<std::string> attached;
    // Only long options split at "=": "-o=FILE" stays whole and is refused as unknown.
    if (word.starts_with("--") && word.find('=') != std::string::npos) {
      // The value has to be copied before the word is cut. Splitting at the first "=" leaves later
      // ones in the value: "--name=A=B" names the station "A=B".
      attached = word.substr(word.find('=') + 1);
      word.erase(word.find('='));
    }
    if (const ImportOption* option = FindImportOption(word)) {
      // The value is taken without a look at its first character, so "--z0 -0.217" reads as a
      // negative number and not as an unknown option.
      option->take(request, word, arguments.Value(word, attached));
    } else if (word.starts_with("-") && word.size() > 1) {
      // A lone "-" is not an option and goes on to be taken as the table's name.
      throw UsageError{"import: unknown option " + word};
    } else if (request.table.empty()) {
      request.table = word;
    } else {
      throw UsageError{"import: one table at a time (\"" + word + "\" as well)"};
    }
  }
  if (request.table.empty()) throw UsageError{"import: name the table of constants"};
  if (request.output.empty())
    throw UsageError{"import: name the station file to write with -o FILE"};
  return request;
}

// Joins the names with commas; the numbers must be valid indices into ConstituentNames().
std::string Names(const std::vector<int>& constituents) {
  std::string names;
  for (const int k : constituents) {
    names += (names.empty() ? "" : ", ") + std::string(ConstituentNames()[k]);
  }
  return names;
}

int Import(Arguments& arguments, std::ostream& out) {
  const ImportRequest request = ReadImportRequest(arguments);
  const std::string& tableName = request.table;
  const std::string& output = request.output;
  const ImportOptions& options = request.options;
  try {
    // Checked before the table is read. The fault lies in the options, so the ToolError becomes a
    // UsageError and the exit status says 2 instead of 1.
    CheckImportOptions(options);
  } catch (const ToolError& error) {
    throw UsageError{"import: " + error.message};
  }
  // The table is read and converted in full before the next line writes anything, so a bad row
  // throws while an existing output file is still untouched.
  const ImportResult result = ImportConstants(ReadConstantsTable(tableName), options);
  WriteFileAtomically(output, FormatStationFile(result.values));
  // Only the missing constituents reduce this count; unknown names in the table do not affect it.
  const int used = ConstituentCount - static_cast<int>(result.missing.size());
  out << "wrote " << output << ": " << options.name << ", " << used << " of " << ConstituentCount
      << " constituents from " << tableName << "\n";
  if (!result.missing.empty()) {
    out << "missing from the table, written with amplitude 0: " << Names(result.missing) << "\n";
  }
  // Unknown names are reported with their line but do not fail the import, since a published table
  // may hold more constituents than are used here.
  for (const PublishedConstant& row : result.unknown) {
    out << AtLine(tableName, row.line, "\"" + row.name + "\" is not used by tidepred: ignored")
        << "\n";
  }
  // Tells an absent option from a zero: "--z0 0" writes the same value without this remark.
  if (!options.z0) out << "no --z0 given: Z0 written as 0\n";
  return ToolSucceeded;
}

int Check(Arguments& arguments, std::ostream& out) {
  bool strict = false;
  std::vector<std::string> files;
  // The words are read to the end before a file is checked, so --strict applies to every file
  // wherever it stands.
  while (!arguments.Done()) {
    const std::string& word = arguments.Next();
    if (word == "--strict") {
      strict = true;
    } else if (word.starts_with("-") && word.size() > 1) {
      throw UsageError{"check: unknown option " + word};
    } else {
      files.push_back(word);
    }
  }
  if (files.empty()) throw UsageError{"check: name the station files to check"};
  bool allGood = true;
  // A bad file does not stop the loop; the later ones still get their findings and verdict.
  for (const std::string& file : files) {
    const CheckReport report = CheckStationFile(file);
    for (const Finding& finding : report.findings) {
      out << AtLine(
                 file, finding.line,
                 (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.message)
          << "\n";
    }
    // Decides the exit status, not the printed word. With --strict, a file with one warning and no
    // error prints "good (1 warning)" and still makes the command return 1.
    const bool good = !report.HasErrors() && !(strict && report.Warnings() > 0);
    // Once false it stays false, so a good last file cannot hide an earlier bad one.
    allGood = allGood && good;
    std::string verdict = report.HasErrors() ? "bad" : "good";
    if (report.Warnings() > 0) {
      verdict += " (" + std::to_string(report.Warnings()) +
                 (report.Warnings() == 1 ? " warning)" : " warnings)");
    }
    out << file << ": " << verdict << "\n";
  }
  return allGood ? ToolSucceeded : ToolFileBad;
}

int List(Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.Done()) throw UsageError{"list: name the folder of station files"};
  const std::string folder = arguments.Next();
  if (!arguments.Done()) throw UsageError{"list: one folder at a time"};
  const StationListing listing = ListStationFolder(folder);
  // Files left out are named on err and do not change the exit status; the list is written from
  // the others.
  for (const std::string& skipped : listing.skipped) err << skipped << "\n";
  const std::string listFile = folder + "/" + StationListFileName;
  // The listing is complete before the write, so a failure while scanning the folder leaves an
  // earlier list file as it was.
  WriteFileAtomically(listFile, listing.text);
  out << "wrote " << listFile << ": " << listing.stations.size()
      << (listing.stations.size() == 1 ? " station" : " stations") << "\n";
  return ToolSucceeded;
}

}  // namespace

// The one entry point of the tool. It writes only to the streams it is given, which lets tests run
// it in memory. Exceptions other than the two caught below pass through to the caller.
int RunStationTool(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
  try {
    if (arguments.empty()) throw UsageError{"name a command: import, check or list"};
    const std::string& command = arguments[0];
    Arguments rest(arguments, 1);
    // Answered before any command is looked up; words after it are ignored.
    if (command == "--help" || command == "-h" || command == "help") {
      out << Usage;
      return ToolSucceeded;
    }
    if (command == "--version") {
      out << "tidepred-station " << ProgramVersion << "\n";
      return ToolSucceeded;
    }
    if (command == "import") return Import(rest, out);
    if (command == "check") return Check(rest, out);
    if (command == "list") return List(rest, out, err);
    throw UsageError{"unknown command \"" + command + "\""};
  } catch (const UsageError& error) {
    // The fixed prefix and hint are added here, so the messages thrown elsewhere leave them out.
    err << "tidepred-station: " << error.message << " (see tidepred-station --help)\n";
    return ToolUsageError;
  } catch (const ToolError& error) {
    // Printed as it stands, without the program's name, so a message that begins with a file and
    // line keeps them at the front.
    err << error.message << "\n";
    return ToolFileBad;
  }
}

}  // namespace tide
