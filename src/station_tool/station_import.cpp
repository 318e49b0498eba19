/*
 * Turns a published table of constants and the command's options into the values of a station
 * file, without writing anything. The options are checked against each other first, so the
 * conversion can count on a phase reference, and on an offset when the phases are Greenwich ones.
 * Rows are then matched to constituents by name: matched rows are converted and stored by index,
 * the others are handed back as unknown, and constituents without a row are listed as missing. A
 * fault throws ToolError, and no partial result comes back.
 */
#include "station_tool/station_import.hpp"

#include <algorithm>
#include <cmath>

#include "astro/constituent_arguments.hpp"
#include "catalogue/constituent_spellings.hpp"
#include "catalogue/text_folding.hpp"
#include "core/amplitude_bound.hpp"
#include "station_tool/tool_error.hpp"

namespace tide {

namespace {

// The message is built before the test, whether or not the test fails, so its expression must be
// valid in both cases.
void Require(bool condition, const std::string& what) {
  if (!condition) throw ToolError{what};
}

bool IsControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control byte
  // without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127;
}

// U+0080 to U+009F in UTF-8 (C2 80 to C2 9F): CSI (U+009B) and the others
// are commands to a terminal as well.
bool HasC1Control(std::string_view text) {
  // Written as i + 1 < size, because size() - 1 would wrap to a huge number for an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
  }
  return false;
}

bool IsHeights(const ImportOptions& options) {
  return options.kind == 0;
}

}  // namespace

void CheckImportOptions(const ImportOptions& options) {
  Require(options.kind >= 0 && options.kind <= 2, "--kind must be 0 (heights), 1 or 2 (currents)");
  Require(options.phase != PhaseReference::Unset,
          "give --phase local or --phase greenwich: the table's phases refer to one of them");
  if (options.phase == PhaseReference::Greenwich) {
    Require(options.utcOffset.has_value(),
            "--phase greenwich needs --utc-offset HOURS, the zone of local standard time "
            "(negative west of Greenwich)");
    // Relies on the check before it having thrown when there is no offset. Exactly -14 and 14
    // pass; a NaN fails the comparison and is refused.
    Require(std::abs(*options.utcOffset) <= 14, "--utc-offset must lie between -14 and 14 hours");
  } else {
    Require(!options.utcOffset.has_value(), "--utc-offset is for --phase greenwich only");
  }
  if (IsHeights(options)) {
    Require(options.units == AmplitudeUnits::Feet || options.units == AmplitudeUnits::Metres,
            "give --units feet or --units metres for the table's amplitudes");
    Require(!options.flood && !options.ebb,
            "--flood and --ebb are for current stations (--kind 1 or 2)");
  } else {
    Require(options.units == AmplitudeUnits::Unset || options.units == AmplitudeUnits::Knots,
            "a current station's amplitudes are in knots: leave out --units");
    // Tests whether the options are present, not their values, so a direction of 0 degrees counts
    // as given.
    Require(options.flood && options.ebb, "a current station needs --flood DEG and --ebb DEG");
  }
  // A control byte (ESC, BEL, NUL) would reach the terminal and the printer
  // as a command.
  Require(std::none_of(options.name.begin(), options.name.end(), IsControl) &&
              !HasC1Control(options.name),
          "--name: control characters cannot be part of a station's name");
  Require(IsValidUtf8(options.name), "--name: the name is not UTF-8 text");
  // The quoting is tried here just for its error, so that a name the file cannot hold is refused
  // before the table is converted.
  const NameLine name = QuoteForItemReader(options.name);
  Require(name.error.empty(), "--name: " + name.error);
  // An empty name is caught here too, since the search finds no character in it.
  Require(options.name.find_first_not_of(' ') != std::string::npos,
          "give the station's name with --name TEXT");
}

ImportResult ImportConstants(const ConstantsTable& table, const ImportOptions& options) {
  CheckImportOptions(options);
  ImportResult result;
  StationFileValues& values = result.values;
  values.name = options.name;
  values.kind = options.kind;
  values.z0 = options.z0.value_or(0);
  values.floodAzimuth = options.flood.value_or(0);
  values.ebbAzimuth = options.ebb.value_or(0);

  // The line of the row that gave each constituent, or 0 while none has. It serves both the
  // message about duplicates and the list of missing ones, and depends on row lines counting from
  // 1.
  PerConstituent<int> givenOnLine{};
  for (const PublishedConstant& row : table.rows) {
    const std::optional<int> k = FindConstituent(row.name);
    if (!k) {
      // An unknown row is reported, not refused, and its amplitude is not examined.
      result.unknown.push_back(row);
      continue;
    }
    const std::string name(ConstituentNames()[*k]);
    // Compared by index, not by spelling, so two aliases of one constituent, such as LAM2 and
    // LAMBDA2, are found to be duplicates.
    if (givenOnLine[*k] != 0) {
      throw ToolError{AtLine(table.fileName, row.line,
                             name + " is given twice (\"" + row.name + "\" here, also on line " +
                                 std::to_string(givenOnLine[*k]) + ")")};
    }
    if (row.amplitude < 0 || !std::isfinite(row.amplitude)) {
      throw ToolError{
          AtLine(table.fileName, row.line, "the amplitude of " + name + " is negative")};
    }
    givenOnLine[*k] = row.line;
    values.amplitude[*k] = FileAmplitude(row.amplitude, options.units);
    const bool current = options.units == AmplitudeUnits::Knots;
    if (values.amplitude[*k] > LargestStationFileAmplitude(current)) {
      throw ToolError{AtLine(table.fileName, row.line,
                             "the amplitude of " + name + " is above " +
                                 (current ? "100 knots" : "100 metres") +
                                 ", more than any tide has")};
    }
    // By the rule in the header, a speed of 30 degrees per hour, G = 100 and an offset of -5 give
    // kappa' = 100 - 150 = -50, hence an epoch of 50. Local phases come without an offset, so 0 is
    // passed.
    values.epoch[*k] = FileEpoch(row.phase, options.phase, options.utcOffset.value_or(0), *k);
  }
  for (int k = 1; k <= ConstituentCount; ++k) {
    if (givenOnLine[k] == 0) result.missing.push_back(k);
  }
  // An empty table ends here as well, because no constituent was marked as given.
  if (static_cast<int>(result.missing.size()) == ConstituentCount) {
    throw ToolError{
        AtLine(table.fileName, 0, "no constituent of the table is one the program uses")};
  }
  return result;
}

}  // namespace tide
