/*
 * Translates an API route name and its query parameters into a command with its argument list, or
 * into a refusal carrying an HTTP status. MapApiRequest finds the route in a constant table,
 * settles the format, bounds the span, and then fills the argument list, returning the first
 * refusal it meets. Options are appended before operands, because the "--" between them ends
 * option reading. Nothing is kept between requests, so the result depends only on the route, the
 * parameters and the day passed in as today.
 */
#include "server/api_request.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <span>

#include "calendar/civil_date.hpp"

namespace tide {

namespace {

// How a route's span is bounded.
enum class SpanLimit { None, EventDays, HourlyValues, GraphDays };

// One route of the API: the command it runs, the parameters it takes beside
// `station` (each passed as the command's option of the same name, unless
// the route reads it itself), the formats it answers in, and its limit.
struct Route {
  std::string_view name;
  std::string_view command;
  bool needsStation;
  bool takesSpan;  // from, to
  // Slots a row leaves unfilled are empty views, here and in the formats; Contains and JoinNames
  // both pass over them.
  std::array<std::string_view, 6> options;
  std::array<std::string_view, 4> formats;  // the first is the default
  SpanLimit limit;
};

// The size must equal the number of rows: a spare element would have an empty name and so match an
// empty route. The two graph rows run the same command and differ only in the format they allow.
constexpr std::array<Route, 8> Routes{{
    {"events", "events", true, true, {"zone", "units", "datum", "with", "mark"},
     {"json", "csv", "ics"}, SpanLimit::EventDays},
    {"hourly", "hourly", true, true, {"zone", "units", "datum", "step"}, {"json", "csv"},
     SpanLimit::HourlyValues},
    {"at", "at", true, false, {"zone", "units", "datum"}, {"json", "csv"}, SpanLimit::None},
    {"now", "now", true, false, {"units", "datum"}, {"json", "csv"}, SpanLimit::None},
    {"calendar", "calendar", true, false, {"units", "datum"}, {"html", "ics", "text"},
     SpanLimit::None},
    {"stations", "stations", false, false, {"near", "kind", "limit"}, {"json"}, SpanLimit::None},
    {"graph.svg", "graph", true, true, {"zone", "units", "datum", "width", "height", "dark"},
     {"svg"}, SpanLimit::GraphDays},
    {"graph.png", "graph", true, true, {"zone", "units", "datum", "width", "height", "dark"},
     {"png"}, SpanLimit::GraphDays},
}};

// The last line serves "text", but it also catches any format without a line of its own, so a
// format added to the table needs one here too.
constexpr std::string_view ContentTypeOf(std::string_view format) {
  if (format == "json") return "application/json";
  if (format == "csv") return "text/csv; charset=utf-8";
  if (format == "ics") return "text/calendar; charset=utf-8";
  if (format == "html") return "text/html; charset=utf-8";
  if (format == "svg") return "image/svg+xml";
  if (format == "png") return "image/png";
  return "text/plain; charset=utf-8";
}

ApiRefusal Refuse(unsigned status, std::string message) { return ApiRefusal{status, std::move(message)}; }

// Succeeds only when the number takes up the whole text: "12x", an empty text, a leading space or
// plus sign, and a value too large for long all give nothing. A minus sign is read, so callers
// check the lower bound themselves.
std::optional<long> ReadWhole(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A YYYY-MM-DD date as days from 1970-01-01.
std::optional<long> ReadIsoDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<long> year = ReadWhole(text.substr(0, 4));
  const std::optional<long> month = ReadWhole(text.substr(5, 2));
  const std::optional<long> day = ReadWhole(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  const CivilDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
  // The month was checked to be 1 to 12 above, before it is used to ask for a month's length. A
  // day such as 2023-02-30 ends here.
  if (*day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return static_cast<long>(DaysFromCivil(date));
}

// The days of a span from `from` to `to` (a date, or +N followed by d, w or
// m), both ends counted; nothing when it cannot be read here (the command
// then says what is wrong).
std::optional<long> SpanDays(long from, std::string_view to) {
  if (to.empty()) return 1;
  // At least three characters guarantee a digit's place between the sign and the unit: "+7d"
  // leaves "7". Shorter forms such as "+d" fall through to the date reader, which refuses them by
  // their length.
  if (to[0] == '+' && to.size() >= 3) {
    const std::optional<long> count = ReadWhole(to.substr(1, to.size() - 2));
    // The upper bound keeps the multiplications below small, at most 100000 * 31 = 3100000; the
    // lower one stops forms such as "+-5d".
    if (!count || *count < 0 || *count > 100000) return std::nullopt;
    switch (to.back()) {
      case 'd': return *count;
      case 'w': return *count * 7;
      // Every month counts as the longest, so the estimate is never below the real length: "+1m"
      // is 31 days, just within the graph limit.
      case 'm': return *count * 31;
      default: return std::nullopt;
    }
  }
  const std::optional<long> end = ReadIsoDay(to);
  if (!end) return std::nullopt;
  // From the 1st to the 7th of a month is 6 + 1 = 7 days. An end before the start gives zero or
  // less, which CheckSpan refuses.
  return *end - from + 1;
}

// The hours between values of an hourly table, as far as the limit needs it.
double StepHours(std::string_view step) {
  // This return also protects the next lines, which take the last character off the text and so
  // need at least one.
  if (step.empty()) return 1;
  const std::optional<long> number = ReadWhole(step.substr(0, step.size() - 1));
  // Zero and negative steps go to the fallback, so the result is always above zero and CheckSpan
  // can divide by it.
  if (number && *number > 0) {
    if (step.back() == 'm') return static_cast<double>(*number) / 60;
    if (step.back() == 'h') return static_cast<double>(*number);
    if (step.back() == 's') return static_cast<double>(*number) / 3600;
  }
  return 1.0 / 60;  // any other form: counted at the shortest step allowed
}

std::optional<ApiRefusal> CheckSpan(const Route& route, const QueryParameters& parameters,
                                    long today) {
  if (route.limit == SpanLimit::None) return std::nullopt;
  const std::string_view fromText = parameters.Find("from").value_or("");
  // An absent and an empty 'from' both mean today.
  const std::optional<long> from = fromText.empty() ? std::optional<long>(today)
                                                    : ReadIsoDay(fromText);
  if (!from) return Refuse(400, "parameter 'from' is not a date (YYYY-MM-DD)");
  const std::optional<long> days = SpanDays(*from, parameters.Find("to").value_or(""));
  if (!days) return Refuse(400, "parameter 'to' is not a date (YYYY-MM-DD) nor a span (+7d, +2w, +1m)");
  if (*days < 1) return Refuse(400, "parameter 'to' is before 'from'");
  switch (route.limit) {
    case SpanLimit::EventDays:
      // The limit of 366 lets a whole leap year through, both ends counted.
      if (*days > MaxEventDays) {
        return Refuse(413, "a span of at most " + std::to_string(MaxEventDays) +
                               " days is served; ask for a year at a time");
      }
      break;
    case SpanLimit::HourlyValues:
      // Values are estimated as days * 24 / step hours. With a step of "1m", 6 days make 8640
      // values and pass, while 7 days make 10080 and are refused.
      if (static_cast<double>(*days) * 24 / StepHours(parameters.Find("step").value_or("")) >
          MaxHourlyValues) {
        return Refuse(413, "at most " + std::to_string(MaxHourlyValues) +
                               " values are served; ask for a shorter span or a longer step");
      }
      break;
    case SpanLimit::GraphDays:
      if (*days > MaxGraphDays) {
        return Refuse(413, "a graph of at most " + std::to_string(MaxGraphDays) + " days is served");
      }
      break;
    case SpanLimit::None: break;
  }
  return std::nullopt;
}

// Without the test for an empty name, a parameter with no name would match an unfilled slot of the
// table.
bool Contains(std::span<const std::string_view> list, std::string_view name) {
  return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}

std::string JoinNames(std::span<const std::string_view> names) {
  std::string joined;
  for (const std::string_view name : names) {
    if (name.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

// Every parameter the route reads, for the refusal of one it does not.
std::string ParametersOf(const Route& route) {
  // Each part added ends in ", " so that "format" can close the list. For "at" this gives
  // "station, time, zone, units, datum, format". The special cases here must match the names that
  // AddOptions skips.
  std::string names;
  if (route.command == "stations") {
    names = "q, ";
  } else {
    names = "station, ";
  }
  if (route.takesSpan) names += "from, to, ";
  if (route.command == "at") names += "time, ";
  if (route.command == "calendar") names += "month, ";
  const std::string options = JoinNames(route.options);
  if (!options.empty()) names += options + ", ";
  return names + "format";
}

// The options of the route's parameters, each "--name=VALUE" so that no
// value can be read as another option.
std::optional<ApiRefusal> AddOptions(const Route& route, const QueryParameters& parameters,
                                     std::vector<std::string>& args) {
  for (const auto& [name, value] : parameters.All()) {
    // These are read by the other steps. On a route without a span, 'from' and 'to' are not
    // skipped and are refused below as unknown.
    if (name == "station" || name == "format" || (route.takesSpan && (name == "from" || name == "to"))) {
      continue;
    }
    if (route.command == "stations" && name == "q") continue;
    if (route.command == "at" && name == "time") continue;
    if (route.command == "calendar" && name == "month") continue;
    // Past this check the name is one from the table, so the option names built from it below
    // cannot be chosen freely by the request.
    if (!Contains(route.options, name)) {
      return Refuse(400, "parameter '" + name + "' is not one of /api/v1/" +
                             std::string(route.name) + "'s: " + ParametersOf(route));
    }
    if (name == "dark") {
      // Only forms that switch it on are accepted; "0" or "false" is refused rather than taken as
      // off.
      if (!value.empty() && value != "1" && value != "true") {
        return Refuse(400, "parameter 'dark' takes no value (or 1, true)");
      }
      args.push_back("--dark");
    } else if (name == "zone" && value == "utc") {
      args.push_back("--utc");
    } else if (name == "zone" && value == "standard") {
      args.push_back("--standard-time");
    } else if (name == "limit") {
      const std::optional<long> limit = ReadWhole(value);
      if (!limit || *limit < 1 || *limit > MaxStationsLimit) {
        return Refuse(400, "parameter 'limit' must be a whole number from 1 to " +
                               std::to_string(MaxStationsLimit));
      }
      args.push_back("--limit=" + value);
    } else if (name == "width" || name == "height") {
      const std::optional<long> pixels = ReadWhole(value);
      if (!pixels || *pixels < 1 || *pixels > MaxPicturePixels) {
        // Only a readable number over the limit is 413: 5000 gives 413, while 0, "abc" or a number
        // too large for long gives 400.
        return Refuse(pixels && *pixels > MaxPicturePixels ? 413 : 400,
                      "parameter '" + name + "' must be a whole number of pixels up to " +
                          std::to_string(MaxPicturePixels));
      }
      args.push_back("--" + name + "=" + value);
    } else {
      // The value is not checked here; judging it is left to the command.
      args.push_back("--" + name + "=" + value);
    }
  }
  return std::nullopt;
}

// Splits on spaces and commas: the words of a search, the times of `at`.
std::vector<std::string> SplitList(std::string_view text, std::string_view separators) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start < text.size()) {
    // When no separator is left, the search gives npos, which min turns into the end of the text,
    // so the last item is taken and the loop ends.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    // Skips empty items: "a,,b" gives "a" and "b".
    if (end > start) items.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::optional<ApiRefusal> AddOperands(const Route& route, const QueryParameters& parameters,
                                      std::vector<std::string>& args) {
  // After "--" every word is an operand, whatever it starts with.
  args.push_back("--");
  if (route.command == "stations") {
    for (std::string& word : SplitList(parameters.Find("q").value_or(""), " ")) {
      args.push_back(std::move(word));
    }
    return std::nullopt;
  }
  const std::string_view station = parameters.Find("station").value_or("");
  if (station.empty()) return Refuse(400, "parameter 'station' is needed: a catalogue id or words");
  args.emplace_back(station);
  if (route.takesSpan) {
    const std::optional<std::string_view> from = parameters.Find("from");
    const std::optional<std::string_view> to = parameters.Find("to");
    // Operands go by position, so a 'to' without a 'from' needs "today" in front of it, or it
    // would stand in the start's place.
    if (from || to) args.emplace_back(from && !from->empty() ? *from : "today");
    if (to && !to->empty()) args.emplace_back(*to);
  }
  if (route.command == "at") {
    // Splits on commas only, so a space between a date and its time stays inside one operand.
    const std::vector<std::string> times = SplitList(parameters.Find("time").value_or(""), ",");
    if (times.empty()) return Refuse(400, "parameter 'time' is needed: one or more date-times, comma-separated");
    if (times.size() > MaxAtTimes) {
      return Refuse(413, "at most " + std::to_string(MaxAtTimes) + " times are served at once");
    }
    args.insert(args.end(), times.begin(), times.end());
  }
  if (route.command == "calendar") {
    if (const std::optional<std::string_view> month = parameters.Find("month")) {
      args.emplace_back(*month);
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<CommandCall, ApiRefusal> MapApiRequest(std::string_view route,
                                                    const QueryParameters& parameters,
                                                    long today) {
  CommandCall call;
  const Route* found = nullptr;
  for (const Route& candidate : Routes) {
    if (candidate.name == route) found = &candidate;
  }
  // "stations/" is 9 characters, so a bare "stations/" without an id goes on to the 404 below.
  // "stations/noaa/8443970" gives the id "noaa/8443970".
  if (found == nullptr && route.starts_with("stations/") && route.size() > 9) {
    // A station's details: the id is the rest of the path.
    if (!parameters.All().empty()) return Refuse(400, "a station's details take no parameters");
    call.command = "about";
    call.args = {"--format=json", "--", std::string(route.substr(9))};
    call.contentType = ContentTypeOf("json");
    return call;
  }
  if (found == nullptr) return Refuse(404, "no such API route: '" + std::string(route) + "'");
  // The default replaces only an absent format; an empty one that is present is refused by
  // Contains.
  const std::string_view format = parameters.Find("format").value_or(found->formats[0]);
  if (!Contains(found->formats, format)) {
    return Refuse(400, "parameter 'format' must be one of: " + JoinNames(found->formats));
  }
  if (std::optional<ApiRefusal> refusal = CheckSpan(*found, parameters, today)) return *refusal;
  call.command = std::string(found->command);
  call.contentType = ContentTypeOf(format);
  if (found->command == "graph") {
    call.args = {"--output=-", "--format=" + std::string(format), "--quiet"};
  } else if (found->command != "stations") {
    call.args = {"--format=" + std::string(format), "--quiet"};
  } else {
    call.args = {"--format=json"};
  }
  // Must run before AddOperands, which appends "--": an option added after that would be taken as
  // an operand.
  if (std::optional<ApiRefusal> refusal = AddOptions(*found, parameters, call.args)) return *refusal;
  if (std::optional<ApiRefusal> refusal = AddOperands(*found, parameters, call.args)) return *refusal;
  return call;
}

}  // namespace tide
