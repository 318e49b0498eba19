/*
 * Converts a table of constants into a station data file, then reports what was missing from the
 * table and what was ignored. ReadImportRequest finds each option in ImportOptionTable and lets
 * that row's function store the value. Import checks the options, reads and converts the table,
 * and only then writes, so a fault found earlier leaves an existing output file as it was.
 */
#include "station_tool/import_command.hpp"

#include <optional>
#include <string_view>

#include "astro/constituent_arguments.hpp"
#include "command_kit/number_argument.hpp"
#include "station_tool/atomic_write.hpp"
#include "station_tool/constants_table.hpp"
#include "station_tool/station_import.hpp"
#include "station_tool/station_tool.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// What an import is asked to do, as its options give it.
struct ImportRequest {
  // Empty means not given yet; ReadImportRequest returns only when both this and output are set.
  std::string table;
  std::string output;
  ImportOptions options;
};

// Spellings must match exactly, small letters included: "ft" is taken, "FT" is refused.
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
  // Comparing the whole string refuses "02" and "1x", so a single digit is left to convert: '2' -
  // '0' is 2.
  if (kind != "0" && kind != "1" && kind != "2") throw UsageError{"--kind is 0, 1 or 2"};
  return kind[0] - '0';
}

struct ImportOption {
  std::string_view name;
  // Gets the option's name as well, for the rows that hand it to NumberValue.
  void (*take)(ImportRequest&, const std::string& option, const std::string& value);
};

// A new option needs a row here and a place in ImportRequest, but no change to the parsing loop.
// The lambdas capture nothing, which lets them become plain function pointers. -o and --output
// store to the same field, so the later one wins.
constexpr ImportOption ImportOptionTable[] = {
    {"-o", [](ImportRequest& r, const std::string&, const std::string& v) { r.output = v; }},
    {"--output", [](ImportRequest& r, const std::string&, const std::string& v) { r.output = v; }},
    {"--name",
     [](ImportRequest& r, const std::string&, const std::string& v) { r.options.name = v; }},
    {"--units", [](ImportRequest& r, const std::string&,
                   const std::string& v) { r.options.units = UnitsValue(v); }},
    {"--phase", [](ImportRequest& r, const std::string&,
                   const std::string& v) { r.options.phase = PhaseValue(v); }},
    {"--utc-offset", [](ImportRequest& r, const std::string&,
                        const std::string& v) { r.options.utcOffset = ReadUtcOffsetArgument(v); }},
    {"--z0", [](ImportRequest& r, const std::string& o,
                const std::string& v) { r.options.z0 = NumberValue(o, v); }},
    {"--kind", [](ImportRequest& r, const std::string&,
                  const std::string& v) { r.options.kind = KindValue(v); }},
    {"--flood", [](ImportRequest& r, const std::string& o,
                   const std::string& v) { r.options.flood = NumberValue(o, v); }},
    {"--ebb", [](ImportRequest& r, const std::string& o,
                 const std::string& v) { r.options.ebb = NumberValue(o, v); }},
};

// The pointer is into the constant table and stays valid. Null means no such option, and the
// caller then decides between an unknown option and the table's name.
const ImportOption* FindImportOption(const std::string& name) {
  for (const ImportOption& option : ImportOptionTable) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

ImportRequest ReadImportRequest(Arguments& arguments) {
  ImportRequest request;
  while (!arguments.Done()) {
    // "--name=TEXT" as well as "--name TEXT".
    const auto [word, attached] = SplitOption(arguments.Next());
    if (const ImportOption* option = FindImportOption(word)) {
      option->take(request, word, arguments.Value(word, attached));
    } else if (IsOption(word)) {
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

std::string Names(const std::vector<int>& constituents) {
  std::string names;
  for (const int k : constituents) {
    // The separator goes in front of each name but the first: M2 and S2 give "M2, S2".
    names += (names.empty() ? "" : ", ") + std::string(ConstituentNames()[k]);
  }
  return names;
}

}  // namespace

int Import(Arguments& arguments, std::ostream& out) {
  const ImportRequest request = ReadImportRequest(arguments);
  const std::string& tableName = request.table;
  const std::string& output = request.output;
  const ImportOptions& options = request.options;
  try {
    // Done before the table is read. A bad option is a mistake in the command line, so the error
    // is passed on as a UsageError with the same words.
    CheckImportOptions(options);
  } catch (const ToolError& error) {
    throw UsageError{"import: " + std::string(error.what())};
  }
  // Must come before the write, which would otherwise put the station file in the table's place.
  CheckNotTheInput(output, tableName);
  const ImportResult result = ImportConstants(ReadConstantsTable(tableName), options);
  WriteFileAtomically(output, FormatStationFile(result.values), ReplacedKind::StationFile);
  // The cast keeps the subtraction signed: 37 constituents with 5 missing give 32 used.
  const int used = ConstituentCount - static_cast<int>(result.missing.size());
  out << "wrote " << output << ": " << options.name << ", " << used << " of " << ConstituentCount
      << " constituents from " << tableName << "\n";
  if (!result.missing.empty()) {
    out << "missing from the table, written with amplitude 0: " << Names(result.missing) << "\n";
  }
  for (const PublishedConstant& row : result.unknown) {
    out << AtLine(tableName, row.line, "\"" + row.name + "\" is not used by tidepred: ignored")
        << "\n";
  }
  if (!options.z0) out << "no --z0 given: Z0 written as 0\n";
  return ToolSucceeded;
}

}  // namespace tide
