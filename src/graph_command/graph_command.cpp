// tidepred graph STATION [FROM [TO]] -o FILE: a picture of the tide, the same
// curve and the same events as the other commands compute.
#include "graph_command/graph_command.hpp"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cli/command_arguments.hpp"
#include "cli/command_table.hpp"
#include "cli/graph_entry.hpp"
#include "cli/prediction_help.hpp"
#include "cli/range_command.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "command_kit/number_argument.hpp"
#include "command_kit/output_file.hpp"
#include "drawing_calls/drawing_calls.hpp"
#include "drawing_calls/drawing_module.hpp"
#include "graph/graph_format.hpp"
#include "graph_command/graph_scene.hpp"

namespace tide {

namespace {

// The default width and height are spelled out here as well as in GraphLook, so a change to one
// needs the other.
constexpr auto UsageText = JoinText(
    "Usage: tidepred graph STATION [FROM [TO]] -o FILE [options]\n"
    "\n"
    "A picture of the tide from FROM 00:00 to the end of TO, one to\n"
    "31 days: the curve, each high and low (for a current station maximum floods and\n"
    "ebbs and slack water) marked with its time and value, and for a catalogue\n"
    "station the nights shaded.\n"
    "\n",
    StationOperandHelp, DateOperandsHelp,
    "  -o, --output FILE    the picture, in the format its name ends with:\n"
    "                       FILE.svg, FILE.png or FILE.pdf; - for standard\n"
    "                       output, in the --format given\n"
    "  -f, --format FORMAT  svg, png or pdf, for -o -\n"
    "  --width PX           width in pixels of 1/96 inch (default 1200)\n"
    "  --height PX          height in pixels (default 500; at least what the\n"
    "                       caption, wrapped to the width, and the plot need)\n"
    "  --dark               the dark theme\n",
    PredictionOptionsHelp);
// A view into UsageText, which therefore has to keep static lifetime.
constexpr std::string_view Usage = UsageText.View();

// The usage text and the message in CheckGraphSpan write 31 out, so they must change along with
// this.
constexpr int MaximumDays = 31;
constexpr int LargestSide = 10000;
constexpr int SmallestWidth = 300;
constexpr int SmallestHeight = 150;

// The names here must match the strings that RunGraph and its helpers pass to read.Value and
// read.Has. The flag says whether the option takes a value, which --dark does not.
constexpr std::array<OptionRule, 5> GraphOwnRules{{
    {"output", true, 'o'},
    {"format", true, 'f'},
    {"width", true},
    {"height", true},
    {"dark", false},
}};

std::vector<OptionRule> GraphOptionRules() {
  std::vector<OptionRule> rules(SharedPredictionRules.begin(), SharedPredictionRules.end());
  rules.insert(rules.end(), GraphOwnRules.begin(), GraphOwnRules.end());
  return rules;
}

// An absent option returns the fallback without a range check, so the fallback must itself be
// drawable. Too large a number is refused while parsing, too small a one afterwards: --width 299
// parses, then fails against the smallest width of 300.
int ReadSide(const ReadArguments& read, const char* name, int fallback, int smallest) {
  const std::optional<std::string> value = read.Value(name);
  if (!value) return fallback;
  const std::string what = "--" + std::string(name);
  // One message for every side that cannot be drawn, with the range that can.
  const UsageError refusal(what + " '" + *value + "' is not a whole number of pixels from " +
                           std::to_string(smallest) + " to " + std::to_string(LargestSide));
  int side = 0;
  try {
    side = ReadCountArgument(*value, what, LargestSide);
  } catch (const UsageError&) {
    // Replaces the parser's own message, so that malformed and out-of-range values read alike.
    throw refusal;
  }
  if (side < smallest) throw refusal;
  return side;
}

struct GraphFormatName {
  std::string_view name;
  GraphFormat format;
};

constexpr std::array<GraphFormatName, 3> GraphFormatNames{
    {{"svg", GraphFormat::Svg}, {"png", GraphFormat::Png}, {"pdf", GraphFormat::Pdf}}};

// Returns nothing when the option is absent, which ReadOutput needs to tell apart from a wrong
// value. The match is exact, so "PNG" is refused here although a file name may end in .PNG.
std::optional<GraphFormat> ReadFormat(const ReadArguments& read) {
  const std::optional<std::string> text = read.Value("format");
  if (!text) return std::nullopt;
  for (const GraphFormatName& f : GraphFormatNames) {
    if (*text == f.name) return f.format;
  }
  throw UsageError("--format '" + *text + "' is not svg, png or pdf");
}

// A PNG or PDF picture on a terminal is noise that can upset it, as gzip
// knows: it goes to a file or a pipe. SVG is text and may be read there.
void RefuseBinaryToTerminal(GraphFormat format, const OutputStream& results) {
  if (format != GraphFormat::Svg && results.IsTerminal()) {
    throw UsageError("-o -: will not write binary data to a terminal: give -o FILE or redirect");
  }
}

// The picture's format: the file name's ending, or --format for "-" (the
// standard output). A --format that the name contradicts is refused.
GraphFormat ReadOutput(const ReadArguments& read, const OutputStream& results, std::string& path) {
  const std::optional<std::string> output = read.Value("output");
  if (!output) throw SyntaxError("missing -o FILE");
  // Read before the two kinds of output part ways, so a misspelt --format is refused for a named
  // file too.
  const std::optional<GraphFormat> asked = ReadFormat(read);
  // Set for "-" as well: RunGraph uses the path both to choose where the bytes go and to begin its
  // failure messages.
  path = *output;
  if (*output == "-") {
    if (!asked) throw UsageError("-o - needs --format svg, png or pdf");
    RefuseBinaryToTerminal(*asked, results);
    return *asked;
  }
  const std::optional<GraphFormat> format = GraphFormatOf(*output);
  if (!format) {
    throw UsageError("-o '" + *output + "': the file name must end in .svg, .png or .pdf");
  }
  if (asked && *asked != *format) {
    throw UsageError("--format '" + *read.Value("format") + "' is not the format of -o '" +
                     *output + "'");
  }
  return *format;
}

// A picture of more than a month is unreadable.
void CheckGraphSpan(const DateArguments& dates) {
  // Both end dates count, hence the 1 added: 1 to 31 January gives 30 + 1 = 31 and passes, 1
  // January to 1 February gives 32 and is refused.
  const std::int64_t days = DaysFromCivil(dates.to) - DaysFromCivil(dates.from) + 1;
  if (days > MaximumDays) {
    throw UsageError("FROM to TO covers " + std::to_string(days) +
                     " days: a graph shows at most 31");
  }
}

// Works from cheap to costly: the output, format and size are checked before the station is
// modelled and the picture computed. The whole drawing is gathered in memory and written last, so
// a failed drawing leaves an existing file untouched and puts no partial picture on standard
// output.
int RunGraph(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  const std::vector<OptionRule> rules = GraphOptionRules();
  const std::optional<RangeArguments> arguments = ReadRangeArguments(args, rules, Usage, out);
  // No arguments to work with is not an error here: the command ends successfully without drawing.
  if (!arguments) return ExitSuccess;
  const ReadArguments& read = arguments->read;
  std::string path;
  const GraphFormat format = ReadOutput(read, out, path);
  GraphLook look;
  // The fallbacks are the values GraphLook starts with, so an option left out keeps its default.
  look.width = ReadSide(read, "width", look.width, SmallestWidth);
  look.height = ReadSide(read, "height", look.height, SmallestHeight);
  if (read.Has("dark")) look.theme = GraphTheme::Dark;
  const DateOperands dates = ReadRangeDates(*arguments);

  const StationRange stationRange(*arguments, dates, output, CheckGraphSpan);
  RefuseOverflowingStation(stationRange.station, "draw");
  const GraphPicture picture = BuildGraphPicture(stationRange.station, arguments->options,
                                                 stationRange.dates, stationRange.range, look);
  std::string bytes;
  try {
    std::string problem;
    // Receives the smallest height that would do, used when the module answers TooLow.
    int least = 0;
    const DrawingStatus status =
        LoadDrawingCalls().drawGraph(picture, format, least, AppendTo(bytes), AppendTo(problem));
    // Too small a height is the user's to correct, so it becomes a usage error naming the height
    // needed, unlike the other drawing failures, which become a WorkFailure.
    if (status == DrawingStatus::TooLow) {
      throw UsageError("--height " + std::to_string(look.height) +
                       " is too small for this picture: at least " + std::to_string(least) +
                       " pixels at this width");
    }
    if (status != DrawingStatus::Drawn) throw std::runtime_error(problem);
  } catch (const UsageError&) {
    // This handler stands first so that the height message passes unchanged and is not given the
    // path and turned into a WorkFailure below.
    throw;
  } catch (const std::runtime_error& error) {
    throw WorkFailure(path + ": " + error.what());
  }
  // The same "-" that ReadOutput accepted only together with a --format.
  if (path == "-") {
    out.Write(bytes);
    out.Flush();
  } else {
    WriteWholeFile(path, bytes);
  }
  return ExitSuccess;
}

}  // namespace

const CommandEntry& GraphDrawingCommand() {
  // Built on the first call and kept for the process, so the returned reference stays valid.
  static const CommandEntry entry{GraphCommandName, GraphSynopsis, GraphSummary, Usage, RunGraph};
  return entry;
}

}  // namespace tide
