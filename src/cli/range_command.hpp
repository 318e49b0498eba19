#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_station.hpp"
#include "cli/date_range.hpp"
#include "cli/prediction_options.hpp"
#include "command_kit/argument_reader.hpp"
#include "command_kit/output_stream.hpp"

namespace tide {

// What a command over STATION FROM [TO] was given: its arguments and the
// prediction options all such commands share. Its own options it reads from `read`.
struct RangeArguments {
  ReadArguments read;  // its operands: STATION (its words joined), then FROM and TO
  PredictionOptions options;
  std::size_t stationWords = 1;  // how many words were typed for STATION
};

// Reads the arguments against `rules`, then checks that there are STATION
// (one or more words, see SplitStationOperands), at most FROM and TO, and the
// prediction options. Empty when --help was given and
// `usage` written to `out` in answer.
std::optional<RangeArguments> ReadRangeArguments(std::span<const std::string> args,
                                                 std::span<const OptionRule> rules,
                                                 std::string_view usage, OutputStream& out);

// FROM and TO, the operands after STATION; see ReadDateOperands.
DateOperands ReadRangeDates(const RangeArguments& arguments);

// The station that STATION names (its note to the output's messages), FROM and TO in its
// display clock (today its own day), and the station's model over FROM..TO.
// `check`, when given, refuses dates before the model is set up. Built in
// place and never moved, since the model was set up for this station.
struct StationRange {
  StationRange(const RangeArguments& arguments, const DateOperands& operands,
               CommandOutput& output, void (*check)(const DateArguments&) = nullptr);

  StationRecord station;
  DateArguments dates;
  DateRangeModel range;
};

}  // namespace tide
