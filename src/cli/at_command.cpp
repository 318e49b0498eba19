// tidepred at STATION DATETIME...: value, rate and acceleration at each time
// from the station's model (for a station of the 37, as the given-times
// product computes them with the case of the time's UTC year).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "calendar/civil_date.hpp"
#include "calendar/day_number.hpp"
#include "cli/command_arguments.hpp"
#include "cli/command_results.hpp"
#include "cli/command_station.hpp"
#include "cli/command_table.hpp"
#include "cli/date_argument.hpp"
#include "cli/format_option.hpp"
#include "cli/listing_clock.hpp"
#include "cli/listing_model.hpp"
#include "cli/prediction_help.hpp"
#include "cli/present_time.hpp"
#include "cli/result_writer.hpp"
#include "cli/station_operands.hpp"
#include "command_kit/command_errors.hpp"
#include "command_kit/joined_text.hpp"
#include "engine/case_hour.hpp"
#include "engine/case_model.hpp"
#include "engine/tide_model.hpp"
#include "engine/utc_model_axis.hpp"

namespace tide {

namespace {

constexpr auto UsageText = JoinText(
    "Usage: tidepred at STATION DATETIME... [options]\n"
    "\n"
    "The height (or current), its rate per hour and its acceleration per hour\n"
    "squared at each DATETIME, in the order given.\n"
    "\n",
    StationOperandHelp,
    "  DATETIME             now, YYYY-MM-DD HH:MM[:SS], YYYY-MM-DDTHH:MM[:SS] or\n"
    "                       YYYY/MM/DD/HH:MM[:SS]; all within 100 years\n"
    "  -f, --format FORMAT  text (default), csv (time,value,rate,acceleration),\n"
    "                       json, or html (the text table as an HTML table)\n",
    PredictionOptionsHelp);
constexpr std::string_view Usage = UsageText.View();

// A word that is a date alone, and one that is a time of day alone.
bool IsDateWord(const std::string& word) {
  return HasDateShape(word) && word.find(':') == std::string::npos;
}
bool IsTimeWord(const std::string& word) {
  return HasDateShape(word) && word.find_first_of("-/T") == std::string::npos;
}

// The DATETIMEs as typed, a date followed by a time as two words
// ("2027-01-05 10:00", unquoted) taken as one.
std::vector<std::string> JoinDateAndTimeWords(const std::vector<std::string>& words) {
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i + 1 < words.size() && IsDateWord(words[i]) && IsTimeWord(words[i + 1])) {
      joined.push_back(words[i] + " " + words[i + 1]);
      ++i;
    } else {
      joined.push_back(words[i]);
    }
  }
  return joined;
}

// Each DATETIME as read: a reading of the display clock, or nothing for "now".
std::vector<std::optional<CivilTime>> ReadTimes(std::span<const std::string> operands) {
  // "now" is left as an empty entry, because turning it into station time needs the zone of a
  // station that has not been prepared yet.
  std::vector<std::optional<CivilTime>> times;
  for (const std::string& operand : operands) {
    if (operand == "now") {
      times.emplace_back();
    } else {
      times.emplace_back(ReadDateTimeArgument(operand, "DATETIME"));
    }
  }
  return times;
}

// The instant of each reading.
std::vector<UtcSecond> ToInstants(const std::vector<std::optional<CivilTime>>& readings,
                                  std::span<const std::string> operands, const DisplayZone& zone) {
  const UtcSecond now = StationNow(zone);
  std::vector<UtcSecond> instants;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    instants.push_back(readings[i] ? zone.Read(*readings[i], "DATETIME '" + operands[i] + "'")
                                   : now);
  }
  return instants;
}

// Whether a time was given with seconds, so that the text shows them.
bool AnySeconds(const std::vector<std::optional<CivilTime>>& readings) {
  // "now" counts as having seconds even when it falls on a whole minute, whereas a typed 12:30:00
  // does not, since its second is 0.
  return std::any_of(readings.begin(), readings.end(),
                     [](const std::optional<CivilTime>& t) { return !t || t->second != 0; });
}

// Hours since 00:00 station standard time of `startDay`, as the given-times
// product reads an entry of its case.
double HoursSinceDay(UtcSecond instant, DayNumber startDay, const DisplayZone& zone) {
  const CivilTime reading = CivilFromSeconds(zone.StandardReading(instant));
  GivenTimeEntry entry;
  entry.day = DayNumberOf(reading.date);
  entry.hour = reading.hour;
  entry.minutes = reading.minute + reading.second / 60.0;
  return GivenTimeSinceStart(entry, startDay);
}

// Value, rate and acceleration at each time, in the order given: each is
// placed in hours from the listing's hour zero, 00:00 station standard time
// of the first day, as the given-times product places it in its case.
void WriteDerivatives(std::span<const UtcSecond> instants, const ListingModel& listing,
                      const StationRecord& station, ResultWriter& writer) {
  const DisplayZone& zone = station.zone;
  const DayNumber startDay =
      DayNumberOf(CivilFromDays(DayOfSeconds(zone.StandardReading(listing.start))));
  const ValueUnits& units = station.units;
  for (const UtcSecond s : instants) {
    const UtcInstant t = UtcInstant(listing.start) + UtcHours(HoursSinceDay(s, startDay, zone));
    const Prediction p = listing.model->At(ModelHours(t));
    writer.Row(ResultRow{
        t, units.Value(p.value), p.rate * units.factor, p.acceleration * units.factor, {}});
  }
}

int RunAt(std::span<const std::string> args, CommandOutput& output) {
  OutputStream& out = output.results;
  const std::vector<OptionRule> rules = PredictionOptionRules();
  const std::optional<ReadArguments> given = ReadArgumentsOrHelp(args, rules, Usage, out);
  if (!given) return ExitSuccess;
  ReadArguments read = *given;
  const StationOperands typed = SplitStationOperands(read.operands, StartsTimeOperands);
  const std::vector<std::string> times = JoinDateAndTimeWords(typed.others);
  read.operands = times;
  if (typed.stationWords > 0) read.operands.insert(read.operands.begin(), typed.station);
  constexpr std::array<std::string_view, 2> names{"STATION", "DATETIME"};
  CheckOperandCount(read, 2, read.operands.size(), names);
  const PredictionOptions options = ReadPredictionOptions(read);
  const OutputFormat format = ReadFormatOption(read, FormatsBeyond{false, true});
  const std::span<const std::string> operands = times;
  std::vector<std::optional<CivilTime>> readings;
  try {
    readings = ReadTimes(operands);
  } catch (const UsageError& e) {
    throw UsageError(WithStationRead(e.what(), typed.station, typed.stationWords), e.details);
  }

  const StationRecord station = PrepareStation(typed.station, options, output);
  RefuseOverflowingStation(station, "print");
  const std::vector<UtcSecond> instants = ToInstants(readings, operands, station.zone);
  const auto [first, last] = std::minmax_element(instants.begin(), instants.end());
  const auto standardDay = [&station](UtcSecond s) {
    return CivilFromDays(DayOfSeconds(station.zone.StandardReading(s)));
  };
  CheckDateSpan(standardDay(*first), standardDay(*last), "the first DATETIME", "the last");
  const ListingModel listing = SetUpListingModel(station, *first, *last);
  WriteCommandResults(
      station, listing.start, ResultKind::Derivatives, format, out,
      [&](ResultWriter& writer) { WriteDerivatives(instants, listing, station, writer); },
      AnySeconds(readings));
  return ExitSuccess;
}

}  // namespace

const CommandEntry& AtCommand() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const CommandEntry entry{"at", "STATION DATETIME...",
                                  "value, rate and acceleration at each time", Usage, RunAt};
  return entry;
}

}  // namespace tide
