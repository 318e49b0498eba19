// tidepred about STATION: what a user needs to trust an answer: the station's
// name, place, position, id, source and licence, kind, zone, the datums it
// knows and their heights, its units, its constituents and the model that
// predicts it, a subordinate's reference and differences, a current's flood
// and ebb directions.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_arguments.hpp"
#include "cli/command_station.hpp"
#include "cli/command_table.hpp"
#include "cli/format_option.hpp"
#include "cli/prediction_help.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "command_kit/json_text.hpp"
#include "command_kit/value_text.hpp"
#include "core/constituent_count.hpp"
#include "core/metres_per_foot.hpp"
#include "station_service/installed_catalogue.hpp"
#include "station_service/station_model.hpp"
#include "station_service/station_record.hpp"
#include "station_service/value_units.hpp"
#include "tables/station_levels.hpp"

namespace tide {

namespace {

// Joined at compile time, with the shared operand help between the two literals. The option lines
// are written by hand, so they have to be kept in step with the rules in RunAbout.
constexpr auto UsageText = JoinText(
    "Usage: tidepred about STATION [options]\n"
    "\n"
    "The station's details: name, place, position, id, source and licence,\n"
    "kind, zone, the datums it knows with their heights, units, constituents\n"
    "and the model used; a subordinate's reference and differences, a\n"
    "current's flood and ebb directions.\n"
    "\n",
    StationOperandHelp,
    "  --format FORMAT      text (default) or json\n"
    "  --units UNITS        ft (feet) or m (metres, meters): the datums' heights\n"
    "  --quiet              do not say which station the words chose\n");
// A view into UsageText, which has static storage, so it stays valid for the command entry that
// holds it.
constexpr std::string_view Usage = UsageText.View();

// One fact: its name and its text (JSON gets typed values of its own).
struct Fact {
  std::string name;
  std::string text;
};

std::string Number(double value, int decimals) {
  std::string text;
  AppendFixed(text, value, decimals);
  return text;
}

std::string PositionText(double latitude, double longitude) {
  return Number(std::fabs(latitude), 5) + (latitude < 0 ? " S, " : " N, ") +
         Number(std::fabs(longitude), 5) + (longitude < 0 ? " W" : " E");
}

// Splits the hours into a whole part and minutes: 5.75 gives "UTC+5:45", and 2 gives "UTC+2" with
// no minutes.
std::string OffsetText(double hours) {
  const double whole = std::trunc(hours);
  const int minutes = static_cast<int>(std::lround(std::fabs(hours - whole) * 60));
  // The sign comes from the full value, not from the whole part, which is zero for -0.5; that
  // offset still reads "UTC-0:30".
  std::string text = "UTC" + std::string(hours < 0 ? "-" : "+") +
                     std::to_string(static_cast<int>(std::fabs(whole)));
  if (minutes != 0) text += ":" + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
  return text;
}

// Amplitudes are indexed from 1 to ConstituentCount inclusive; a zero amplitude means the
// constituent is not counted.
int ConstituentsOfFile(const StationData& data) {
  int count = 0;
  for (int k = 1; k <= ConstituentCount; ++k)
    if (data.amplitude[k] != 0) ++count;
  return count;
}

// The subordinate case is tested first, since such a station is predicted through its reference.
// In the text output "of them" points back to the constituents line, which Gather places just
// before the model.
std::string ModelText(const StationRecord& station) {
  if (station.station.subordinate) return "the reference station's, moved by the differences";
  if (const std::optional<int> used = GeneralModelConstituents(station.station)) {
    return "the general harmonic model, with " + std::to_string(*used) +
           " of them, node factors set per UTC year";
  }
  return "the 37-constituent case of each UTC year, as the dialog computes it";
}

// What both writers share. WriteText prints the facts as they stand, while WriteJson skips them
// and builds typed values from the row, levels and constituents. The row stays empty without a
// catalogue id or a match, and the levels stay empty for a current.
struct About {
  std::vector<Fact> facts;
  std::optional<CatalogueStation> row;
  StationLevels levels;
  int constituents = 0;
};

// Collects the facts in the order in which WriteText prints them, so moving a push_back moves a
// line of the output. Details that the station may lack are left out instead of being printed
// blank, mostly by testing an optional or the catalogue row.
About Gather(const StationRecord& station) {
  const ResolvedStation& s = station.station;
  About about;
  if (s.catalogueId) about.row = LookUpInstalledStation(*s.catalogueId);
  const bool current = IsCurrentStation(s.data);
  // Points into about.row, which must not be reassigned while this is in use; the facts copy their
  // strings, so nothing keeps the pointer after the return.
  const CatalogueStation* row = about.row ? &*about.row : nullptr;
  std::vector<Fact>& f = about.facts;
  f.push_back({"name", row ? row->name : s.name});
  if (row) {
    std::string place = row->locality;
    for (const std::string* part : {&row->region, &row->country}) {
      if (part->empty()) continue;
      // The separator depends on what is already there, so an empty locality with "Maine" and
      // "USA" gives "Maine, USA" with no leading comma.
      place += (place.empty() ? "" : ", ") + *part;
    }
    f.push_back({"place", place});
  }
  if (s.latitude && s.longitude) f.push_back({"position", PositionText(*s.latitude, *s.longitude)});
  if (s.catalogueId) {
    f.push_back(
        {"id", *s.catalogueId + (row && !row->shortId.empty() ? " (" + row->shortId + ")" : "")});
  }
  if (s.fromFile) f.push_back({"file", "a station data file"});
  if (row) {
    f.push_back({"source", row->source});
    f.push_back({"licence", row->licence});
  }
  f.push_back({"kind", std::string(current ? "current" : "tide") +
                           (s.subordinate ? ", subordinate station" : ", reference station")});
  if (s.timeZone) f.push_back({"zone", *s.timeZone});
  if (s.standardOffsetHours) f.push_back({"standard time", OffsetText(*s.standardOffsetHours)});
  f.push_back({"units", station.units.name});
  if (current) {
    f.push_back({"flood", Number(s.data.floodAzimuth, 0) + "\u00b0 true"});
    f.push_back({"ebb", Number(s.data.ebbAzimuth, 0) + "\u00b0 true"});
  } else {
    // Levels are looked up for tides alone; for a current the empty list makes WriteText leave out
    // the datum section.
    about.levels = LevelsOf(s);
    // Two nested choices: the station file's own datum gets a fixed text, and a named datum gets a
    // note added when heights are counted from mean sea level for want of an offset.
    f.push_back({"datum", about.levels.datum == StationFileDatum
                              ? "the station file's own (not named)"
                              : about.levels.datum + (s.heightsFromMeanSeaLevel
                                                          ? " (the chart datum has no published "
                                                            "offset)"
                                                          : "")});
  }
  if (s.subordinate) {
    f.push_back({"reference", s.subordinate->name + " (" + s.subordinate->id + ")"});
  }
  // The published list gives the count when there is one; a station from a file, or one with an
  // empty list, is counted by its nonzero amplitudes.
  about.constituents = s.fromFile || s.constituents.empty()
                           ? ConstituentsOfFile(s.data)
                           : static_cast<int>(s.constituents.size());
  // A subordinate gets no such line, though the count above is still filled in; WriteJson omits it
  // in the same way.
  if (!s.subordinate) {
    f.push_back({"constituents", std::to_string(about.constituents) +
                                     (s.fromFile ? " in the file" : " published")});
  }
  f.push_back({"model", ModelText(station)});
  return about;
}

// The differences as the catalogue publishes them (a height difference in metres).
std::vector<Fact> DifferenceFacts(const CatalogueStation& row) {
  // The row must have subordinate offsets, as they are dereferenced without a test; both writers
  // check this before calling.
  const EventOffsets& d = row.subordinate->differences;
  const auto minutes = [](const EventOffset& o) { return Number(o.minutes, 0) + " min"; };
  const auto speed = [&minutes](const EventOffset& o) {
    return minutes(o) + ", speed times " + Number(o.correction.amount, 2);
  };
  // The correction type picks the wording: 20 minutes with a ratio of 0.85 reads "20 min, height
  // times 0.85", and with a difference of 0.15 it reads "20 min, height 0.150 m added". The metres
  // stay metres whatever --units says.
  const auto height = [&minutes](const EventOffset& o) {
    return minutes(o) + ", height " +
           (o.correction.type == ValueCorrection::Type::Ratio
                ? "times " + Number(o.correction.amount, 2)
                : Number(o.correction.amount, 3) + " m added");
  };
  // The kind selects which members are meaningful, matching the two ways ReadSubordinateRow fills
  // them: two events for a tide, four for a current.
  if (row.kind == CatalogueKind::Tide)
    return {{"high water", height(d.high)}, {"low water", height(d.low)}};
  return {{"slack before flood", minutes(d.slackBeforeFlood)},
          {"maximum flood", speed(d.maxFlood)},
          {"slack before ebb", minutes(d.slackBeforeEbb)},
          {"maximum ebb", speed(d.maxEbb)}};
}

// Any unit name other than "metres" is treated as feet, here and in UnitAbbreviationOf. That holds
// because both are applied to datum heights and not to current speeds.
double InUnits(double metres, const ValueUnits& units) {
  return units.name == "metres" ? metres : metres / MetresPerFoot;
}

std::string UnitAbbreviationOf(const std::string& units) {
  return units == "metres" ? "m" : "ft";
}

// Appends the whole answer to the stream's buffer and commits it once at the end: the name, the
// facts, then the datums and differences if there are some.
void WriteText(const StationRecord& station, const About& about, OutputStream& out) {
  std::string& text = out.Buffer();
  text += station.station.name + "\n\n";
  const auto line = [&text](const std::string& name, const std::string& value) {
    std::string label = name;
    // Pads to 20 columns but keeps at least two blanks after a long name: "zone" fills 20, while
    // the indented "slack before flood", 20 characters itself, takes 22.
    label.resize(std::max<std::size_t>(label.size() + 2, 20), ' ');
    text += label + value + "\n";
  };
  for (const Fact& fact : about.facts) line(fact.name, fact.text);
  if (!about.levels.known.empty()) {
    text += "\nDatums, heights above " +
            (about.levels.datum == StationFileDatum ? std::string("the station file's datum")
                                                    : about.levels.datum) +
            ":\n";
    for (const StationDatum& d : about.levels.known) {
      const std::string name = d.name == StationFileDatum ? std::string("station file's") : d.name;
      std::string value = Number(InUnits(d.height, station.units), 2);
      // Right-aligns to seven characters: "3.05" gets three blanks in front. The size is compared
      // first because the subtraction is unsigned and would wrap for a longer number.
      value.insert(0, value.size() < 7 ? 7 - value.size() : 0, ' ');
      std::string metres = Number(d.height, 3);
      metres.insert(0, metres.size() < 7 ? 7 - metres.size() : 0, ' ');
      // With feet the line also gives the height in metres; with metres that second figure would
      // repeat the first.
      line("  " + name, value + " " + UnitAbbreviationOf(station.units.name) +
                            (station.units.name == "metres" ? "" : "  " + metres + " m"));
    }
    if (!about.levels.why.empty()) text += "(" + about.levels.why + ")\n";
  }
  // The differences come from the catalogue row, so a station without one has no such section.
  if (about.row && about.row->subordinate) {
    text += "\n" + PredictedFromText(*station.station.subordinate) + ":\n";
    for (const Fact& fact : DifferenceFacts(*about.row)) line("  " + fact.name, fact.text);
  }
  out.Commit();
}

// Writes one JSON object on one line. Optional members are left out when unknown instead of being
// set to null, so a reader has to allow for missing names.
void WriteJson(const StationRecord& station, const About& about, OutputStream& out) {
  const ResolvedStation& s = station.station;
  std::string& text = out.Buffer();
  // Begins with a comma, so it can be used only after the object's first member, "station", which
  // is written by hand below. The value is escaped but the name is not; the names passed are plain
  // literals.
  const auto string = [&text](std::string_view name, std::string_view value) {
    text += ",\"";
    text += name;
    text += "\":";
    AppendJsonString(text, value);
  };
  text += "{\"station\":";
  AppendJsonString(text, s.name);
  if (about.row) {
    string("name", about.row->name);
    string("locality", about.row->locality);
    string("region", about.row->region);
    string("country", about.row->country);
    string("source", about.row->source);
    string("licence", about.row->licence);
  }
  if (s.catalogueId) string("id", *s.catalogueId);
  if (about.row && !about.row->shortId.empty()) string("shortId", about.row->shortId);
  if (s.latitude && s.longitude) {
    text += ",\"latitude\":";
    AppendJsonNumber(text, *s.latitude, 5);
    text += ",\"longitude\":";
    AppendJsonNumber(text, *s.longitude, 5);
  }
  const bool current = IsCurrentStation(s.data);
  string("kind", current ? "current" : "tide");
  text += std::string(",\"subordinate\":") + (s.subordinate ? "true" : "false");
  if (s.timeZone) string("timeZone", *s.timeZone);
  if (s.standardOffsetHours) {
    text += ",\"standardOffset\":";
    AppendJsonNumber(text, *s.standardOffsetHours, 2);
  }
  string("units", station.units.name);
  if (current) {
    text += ",\"flood\":";
    AppendJsonNumber(text, s.data.floodAzimuth, 1);
    text += ",\"ebb\":";
    AppendJsonNumber(text, s.data.ebbAzimuth, 1);
  } else {
    // The datum's name goes out as stored, as do the names in the list below, without the
    // replacement wording that WriteText uses for the station file's datum.
    string("datum", about.levels.datum);
    text += ",\"datums\":[";
    for (std::size_t k = 0; k < about.levels.known.size(); ++k) {
      const StationDatum& d = about.levels.known[k];
      text += k == 0 ? "{\"name\":" : ",{\"name\":";
      AppendJsonString(text, d.name);
      text += ",\"height\":";
      AppendJsonNumber(text, InUnits(d.height, station.units), 3);
      // Written even when the units are already metres, so a reader can take this member without
      // looking at the units.
      text += ",\"metres\":";
      AppendJsonNumber(text, d.height, 4);
      text += '}';
    }
    text += ']';
  }
  if (!s.subordinate) text += ",\"constituents\":" + std::to_string(about.constituents);
  string("model", ModelText(station));
  // Both are needed: the resolved station supplies the reference's name and id, and the catalogue
  // row supplies the differences.
  if (s.subordinate && about.row && about.row->subordinate) {
    text += ",\"predictedFrom\":{\"station\":";
    AppendJsonString(text, s.subordinate->name);
    text += ",\"id\":";
    AppendJsonString(text, s.subordinate->id);
    text += ",\"differences\":{";
    bool first = true;
    // The differences are the same worded strings as in the text output, keyed by event name, not
    // separate numbers.
    for (const Fact& fact : DifferenceFacts(*about.row)) {
      text += first ? "" : ",";
      first = false;
      AppendJsonString(text, fact.name);
      text += ':';
      AppendJsonString(text, fact.text);
    }
    // Closes "differences" and "predictedFrom"; the outermost brace follows for every station.
    text += "}}";
  }
  text += "}\n";
  out.Commit();
}

// Reads and checks the arguments first, then prepares the station, gathers its facts and hands
// them to one of the two writers.
int RunAbout(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  constexpr std::array<OptionRule, 3> rules{{{"quiet", false}, {"units", true}, FormatOptionRule}};
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(args, rules, Usage, out);
  // No arguments come back when help was asked for, which counts as success.
  if (!given) return ExitSuccess;
  const ReadArguments& read = *given;
  constexpr std::array<std::string_view, 1> names{"STATION"};
  CheckOperandCount(read, 1, 1, names);
  const PredictionOptions options = ReadPredictionOptions(read);
  const OutputFormat format = ReadFormatOption(read);
  // The shared format option can also yield csv, which has no writer here; refusing it at this
  // point avoids preparing a station for nothing.
  if (format == OutputFormat::Csv) throw UsageError("--format 'csv' is not text or json");
  const StationRecord station = PrepareStation(read.operands[0], options, output);
  const About about = Gather(station);
  if (format == OutputFormat::Json) {
    WriteJson(station, about, out);
  } else {
    WriteText(station, about, out);
  }
  out.Flush();
  return ExitSuccess;
}

}  // namespace

const CommandEntry& AboutCommand() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid and each call gives the same entry.
  static const CommandEntry entry{"about", "STATION",
                                  "the station's place, source, datums and model", Usage, RunAbout};
  return entry;
}

}  // namespace tide
