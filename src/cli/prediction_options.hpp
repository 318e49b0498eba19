#pragma once

#include <array>
#include <optional>
#include <string>

#include "command_kit/argument_reader.hpp"
#include "station_service/station_request.hpp"

namespace tide {

// The options every prediction command shares (events, hourly, at; the graph
// takes them too): the clock of the times and the units of the values, which
// the station layer takes as they are, and whether to say which station words
// chose.
struct PredictionOptions : StationRequest {
  bool quiet = false;  // no line saying which station words chose
};

inline constexpr std::array<OptionRule, 7> SharedPredictionRules{{
    {"datum", true},
    {"quiet", false},
    {"standard-time", false},
    {"units", true},
    {"utc", false},
    {"zone", true},
    {"utc-offset", true},
}};

// Checks the values that need no station: --units is ft, feet, m, metres or
// meters (given back as "feet" or "metres"), --utc, --zone and
// --standard-time are not two of them given, --utc-offset is a number of hours from -12
// to +14 in whole minutes. Throws UsageError naming the option.
PredictionOptions ReadPredictionOptions(const ReadArguments& args);

}  // namespace tide
